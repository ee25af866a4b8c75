#include "fixturefolder.h"
#include "person_data/loadlist.h"
#include "person_data/recordtable.h"
#include "unprivileged.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// What one start of the program did: its exit, its output, and what the probe saw.
struct Run
{
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
    QStringList probe; // lines "message: …", "folder: …", "name: …"

    QStringList names() const
    {
        QStringList names;
        for (const QString &line : probe) {
            if (line.startsWith("name: "))
                names.append(line.mid(6));
        }
        return names;
    }
};

// Starts the built program in `workingDirectory` with `home` as the user's home, under the
// offscreen platform, with the probe that reads the window and closes it.
Run start(const QStringList &arguments, const QString &workingDirectory, const QString &home)
{
    QTemporaryDir scratch;
    const QString probeOutput = scratch.filePath("probe.txt");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_DATA_HOME");
    environment.insert("HOME", home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_PLUGIN_PATH", TALDORETH_PROBE_PLUGINS);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "taldorethprobe");
    environment.insert("TALDORETH_PROBE_OUTPUT", probeOutput);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDirectory);
    program.start(TALDORETH_PROGRAM, arguments);
    Run run;
    if (!program.waitForFinished(60'000)) {
        program.kill();
        program.waitForFinished();
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.standardOutput = program.readAllStandardOutput();
    run.standardError = program.readAllStandardError();
    QFile output(probeOutput);
    if (output.open(QIODevice::ReadOnly))
        run.probe = QString::fromUtf8(output.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

QStringList sampleNamesOfGroupA()
{
    taldoreth::RecordTable table;
    return taldoreth::loadlist(QStringLiteral(TALDORETH_SAMPLE_DIR "/ao.csv"), table, std::nullopt)
            .toStringList();
}

// The program's own lines on standard error; the platform may add warnings of its own.
QStringList ownErrorLines(const QByteArray &standardError)
{
    QStringList own;
    for (const QString &line : QString::fromUtf8(standardError).split(u'\n')) {
        if (line.startsWith("taldoreth"))
            own.append(line);
    }
    return own;
}

// Whether a user who is neither owner nor group may reach and read a path.
bool othersCanReach(const QString &path)
{
    for (QFileInfo entry(path); !entry.isRoot(); entry = QFileInfo(entry.absolutePath())) {
        struct stat status
        {
        };
        if (stat(QFile::encodeName(entry.absoluteFilePath()).constData(), &status) != 0
            || !(status.st_mode & S_IROTH)
            || (S_ISDIR(status.st_mode) && !(status.st_mode & S_IXOTH)))
            return false;
    }
    return true;
}

// Permission bits do not bind the superuser, and the build is then out of others' reach.
bool runsAsRoot()
{
    return geteuid() == 0;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpAndVersion();
    void unusableFolder_data();
    void unusableFolder();
    void folderArgumentActsAsTheWorkingDirectory();
    void noArgumentUsesTheWorkingDirectory();
    void userDataFolderIsMadeFromTheSampleOnce();
    void userDataFolderThatCannotBeMadeIsReported();
};

void TestCommandLine::helpAndVersion()
{
    QTemporaryDir home;
    const Run help = start({ "--help" }, home.path(), home.path());
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.standardOutput.contains("[FOLDER]"));
    QVERIFY(help.standardOutput.contains("--user-data"));
    QVERIFY(help.probe.isEmpty());

    const Run version = start({ "--version" }, home.path(), home.path());
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.standardOutput.trimmed(), QByteArray("Taldoreth 1.0.0"));
    QVERIFY(version.probe.isEmpty());
}

void TestCommandLine::unusableFolder_data()
{
    QTest::addColumn<QString>("name"); // inside a scratch folder
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << "missing"
                             << "no such folder";
    QTest::newRow("a file") << "file.csv"
                            << "not a folder";
    QTest::newRow("unreadable") << "locked"
                                << "cannot read the folder";
}

void TestCommandLine::unusableFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, problem);
    if (name == "locked" && runsAsRoot())
        QSKIP("an unreadable folder needs a user whom permission bits bind");
    FixtureFolder scratch;
    scratch.writeRows("file.csv", { person("アイアス") });
    QVERIFY(QDir(scratch.path()).mkdir("locked"));
    QVERIFY(chmod(QFile::encodeName(scratch.filePath("locked")).constData(), 0) == 0);

    const Run run = start({ scratch.filePath(name) }, scratch.path(), scratch.path());
    chmod(QFile::encodeName(scratch.filePath("locked")).constData(), 0755);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(ownErrorLines(run.standardError),
        QStringList { "taldoreth: " + problem + ": " + scratch.filePath(name) });
    QVERIFY2(run.probe.isEmpty(), "a window opened");
    QVERIFY(!QFileInfo::exists(scratch.filePath("settei.txt")));
}

void TestCommandLine::folderArgumentActsAsTheWorkingDirectory()
{
    FixtureFolder data;
    data.writeRows("ao.csv", { person("アイアス"), person("アキレウス") });
    QTemporaryDir elsewhere;
    const Run run = start({ data.path() }, elsewhere.path(), elsewhere.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.probe.value(0), "folder: " + QFileInfo(data.path()).canonicalFilePath());
    QCOMPARE(run.names(), (QStringList { "アイアス", "アキレウス" }));
    // Closing writes the settings beside the data, not where the program was started.
    QCOMPARE(data.readBytes("settei.txt"), QByteArray("0\r\n"));
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

void TestCommandLine::noArgumentUsesTheWorkingDirectory()
{
    FixtureFolder data;
    data.writeRows("ao.csv", { person("アイアス") });
    QTemporaryDir home;
    const Run run = start({}, data.path(), home.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.names(), QStringList { "アイアス" });
    QVERIFY(QDir(home.path()).isEmpty());
}

void TestCommandLine::userDataFolderIsMadeFromTheSampleOnce()
{
    QTemporaryDir home;
    const QString folder = home.filePath(".local/share/Taldoreth");
    const Run first = start({ "--user-data" }, home.path(), home.path());
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.probe.value(0), "folder: " + folder);
    QCOMPARE(first.names(), sampleNamesOfGroupA());
    for (const char *file : { "ao.csv", "ks.csv", "tn.csv", "hbp.csv", "mw.csv", "settei.txt" })
        QVERIFY2(QFileInfo(folder + u'/' + QString::fromLatin1(file)).isFile(), file);
    QVERIFY(!QDir(folder + "/ga").isEmpty());

    // The user's own edits stay.
    QFile ao(folder + "/ao.csv");
    QVERIFY(ao.open(QIODevice::WriteOnly));
    ao.write("\x83\x41\x83\x43\x83\x41\x83\x58\r\n"); // アイアス
    ao.close();
    const Run second = start({ "--user-data" }, home.path(), home.path());
    QCOMPARE(second.names(), QStringList { "アイアス" });
}

void TestCommandLine::userDataFolderThatCannotBeMadeIsReported()
{
    if (runsAsRoot())
        QSKIP("a read-only home needs a user whom permission bits bind");
    FixtureFolder data;
    data.writeRows("ao.csv", { person("アイアス") });
    QTemporaryDir home;
    QVERIFY(chmod(QFile::encodeName(home.path()).constData(), 0555) == 0);
    const Run run = start({ "--user-data" }, data.path(), home.path());
    chmod(QFile::encodeName(home.path()).constData(), 0755);

    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.probe.value(0).startsWith("message: "));
    QVERIFY(run.probe.value(0).contains(home.filePath(".local/share/Taldoreth")));
    QCOMPARE(run.names(), QStringList { "アイアス" });
    QVERIFY(QDir(home.path()).isEmpty());
}

int main(int argc, char *argv[])
{
    // Read-only folders need a user whom permission bits bind, and who can run the build.
    if (othersCanReach(TALDORETH_PROGRAM) && othersCanReach(TALDORETH_PROBE_PLUGINS)
        && othersCanReach(TALDORETH_SAMPLE_DIR "/ao.csv"))
        dropRootPrivileges();
    QCoreApplication application(argc, argv);
    TestCommandLine test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
