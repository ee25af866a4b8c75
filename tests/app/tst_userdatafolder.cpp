#include "fixturefolder.h"
#include "unprivileged.h"
#include "app/startfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace taldoreth;

namespace {

// Every file under a folder, as relative path and bytes.
QMap<QString, QByteArray> contents(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A sample with the five files, pictures in ga/ and a subfolder, and things not to be copied.
void writeSample(FixtureFolder &sample)
{
    for (const char *file : { "ao.csv", "ks.csv", "tn.csv", "hbp.csv", "mw.csv" })
        sample.writeRows(QString::fromLatin1(file), { person("ア" + QString::fromLatin1(file)) });
    sample.writePortrait("red", Qt::red);
    sample.writePortrait("greek/blue", Qt::blue);
    sample.writeBytes("README.md", "about the sample\n");
}

} // namespace

class TestUserDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartCopiesTheSample();
    void existingFolderIsNeverTouched();
    void missingSampleGivesAnEmptyFolder();
    void folderThatCannotBeMadeTouchesNothing();
    void folderProblems();
};

void TestUserDataFolder::firstStartCopiesTheSample()
{
    FixtureFolder sample;
    writeSample(sample);
    QTemporaryDir home;
    const QString folder = home.filePath("deep/er/Taldoreth");

    QVERIFY(prepareUserDataFolder(folder, sample.path()));
    QMap<QString, QByteArray> expected = contents(sample.path());
    expected.remove("README.md");
    QCOMPARE(contents(folder), expected);
    // Nothing is left beside it.
    QCOMPARE(entries(home.filePath("deep/er")), QStringList { "Taldoreth" });
}

void TestUserDataFolder::existingFolderIsNeverTouched()
{
    FixtureFolder sample;
    writeSample(sample);
    QTemporaryDir home;
    const QString folder = home.filePath("Taldoreth");
    QVERIFY(prepareUserDataFolder(folder, sample.path()));

    // The user edits a file, removes another and keeps settings; a later start changes nothing.
    QFile edited(folder + "/ao.csv");
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write("edited\r\n");
    edited.close();
    QVERIFY(QFile::remove(folder + "/mw.csv"));
    QFile settings(folder + "/settei.txt");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("255\r\n");
    settings.close();
    const QMap<QString, QByteArray> before = contents(folder);

    QVERIFY(prepareUserDataFolder(folder, sample.path()));
    QCOMPARE(contents(folder), before);
}

void TestUserDataFolder::missingSampleGivesAnEmptyFolder()
{
    QTemporaryDir home;
    const QString folder = home.filePath("Taldoreth");
    QVERIFY(prepareUserDataFolder(folder, home.filePath("no-sample")));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(entries(folder).isEmpty());
}

void TestUserDataFolder::folderThatCannotBeMadeTouchesNothing()
{
#ifndef Q_OS_UNIX
    QSKIP("a folder is made read-only with Unix permission bits");
#else
    FixtureFolder sample;
    writeSample(sample);
    QTemporaryDir home;
    QFile existing(home.filePath("notes.txt"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    QVERIFY(chmod(QFile::encodeName(home.path()).constData(), 0555) == 0);

    QVERIFY(!prepareUserDataFolder(home.filePath(".local/share/Taldoreth"), sample.path()));
    QVERIFY(chmod(QFile::encodeName(home.path()).constData(), 0755) == 0);
    QCOMPARE(entries(home.path()), QStringList { "notes.txt" });

    // A file where the folder should be is not replaced either.
    QVERIFY(!prepareUserDataFolder(home.filePath("notes.txt"), sample.path()));
    QCOMPARE(contents(home.path()).value("notes.txt"), QByteArray("mine"));
#endif
}

void TestUserDataFolder::folderProblems()
{
#ifndef Q_OS_UNIX
    QSKIP("a folder is locked with Unix permission bits");
#else
    QTemporaryDir scratch;
    QFile file(scratch.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(scratch.path()).mkdir("locked"));
    QVERIFY(chmod(QFile::encodeName(scratch.filePath("locked")).constData(), 0) == 0);

    QVERIFY(!folderProblem(scratch.path()));
    QVERIFY(folderProblem(scratch.filePath("missing"))->startsWith("no such folder"));
    QVERIFY(folderProblem(scratch.filePath("file"))->startsWith("not a folder"));
    QVERIFY(folderProblem(scratch.filePath("locked"))->startsWith("cannot read"));
    chmod(QFile::encodeName(scratch.filePath("locked")).constData(), 0755);
#endif
}

int main(int argc, char *argv[])
{
    dropRootPrivileges();
    QCoreApplication application(argc, argv);
    TestUserDataFolder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userdatafolder.moc"
