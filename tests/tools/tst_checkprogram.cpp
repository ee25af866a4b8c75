#include "datafolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built program in `workingDirectory` and waits for it to finish.
Run runCheck(const QStringList &arguments, const QString &workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(TALDORETH_CHECK_PROGRAM, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
             QString::fromUtf8(process.readAllStandardError()) };
}

// The data files of a clean folder, with ao.csv as given.
void writeFolder(FixtureFolder &folder, const QByteArray &aoBytes)
{
    const QMap<QString, QByteArray> files = cleanDataFiles();
    for (auto file = files.begin(); file != files.end(); ++file)
        folder.writeBytes(file.key(), file.value());
    folder.writeBytes("ao.csv", aoBytes);
}

} // namespace

class TestCheckProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitStatusAndMessages_data();
    void exitStatusAndMessages();
    void jsonOnStandardOutput_data();
    void jsonOnStandardOutput();
};

void TestCheckProgram::exitStatusAndMessages_data()
{
    QTest::addColumn<QByteArray>("aoBytes");
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the folder's path
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QByteArray clean = cleanDataFiles().value("ao.csv");
    const QByteArray duplicate = personRow("ア") + personRow("ア");
    const QByteArray emptyName = personRow("");
    const QByteArray both = duplicate + emptyName;

    QTest::newRow("a clean working directory")
            << clean << QStringList {} << 0 << "ao.csv: 1 件\n" << "";
    QTest::newRow("a clean folder named, in English")
            << clean << QStringList { "--lang", "en", "@" } << 0 << "No faults found.\n" << "";
    QTest::newRow("a shared name is a notice, in Japanese")
            << duplicate << QStringList { "@" } << 0
            << "ao.csv:2: 注意: 名前「ア」は 1 行目にもあります。" << "";
    QTest::newRow("a shared name is a notice, in English")
            << duplicate << QStringList { "--lang=en" } << 0
            << "ao.csv:2: notice: the name “ア” is also on line 1" << "";
    QTest::newRow("blanks around a name are a notice")
            << personRow("ア ") << QStringList {} << 0
            << "ao.csv:1: 注意: 名前「ア 」の前後に空白があります。" << "";
    QTest::newRow("only notices are counted as such")
            << duplicate << QStringList {} << 0 << "\n誤りはありません。注意が 1 件あります。\n"
            << "";
    QTest::newRow("a fault, in Japanese")
            << emptyName << QStringList { "@" } << 1 << "ao.csv:1: 誤り: 名前 (namae) が空です。"
            << "";
    QTest::newRow("a fault, in English")
            << emptyName << QStringList { "--lang=en" } << 1
            << "ao.csv:1: error: the name (namae) is empty." << "";
    QTest::newRow("a fault beside a notice")
            << both << QStringList {} << 1 << "\n誤りが 1 件、注意が 1 件あります。\n" << "";
    QTest::newRow("notices left out")
            << duplicate << QStringList { "--quiet-notices" } << 0
            << "mw.csv: 1 件\n問題はありません。\n" << "";
    QTest::newRow("faults kept when notices are left out")
            << both << QStringList { "--quiet-notices" } << 1
            << "mw.csv: 1 件\nao.csv:3: 誤り: 名前 (namae) が空です。\n誤りが 1 件あります。\n" << "";
    QTest::newRow("a folder that is not there")
            << clean << QStringList { "@/nowhere" } << 2 << "" << "nowhere";
    QTest::newRow("an unknown option") << clean << QStringList { "--fast" } << 2 << "" << "fast";
    QTest::newRow("an unknown language") << clean << QStringList { "--lang", "fr" } << 2 << ""
                                         << "--lang";
    QTest::newRow("two folders") << clean << QStringList { "@", "@" } << 2 << "" << "FOLDER";
    QTest::newRow("help") << clean << QStringList { "--help" } << 0 << "Exit status" << "";
}

void TestCheckProgram::exitStatusAndMessages()
{
    QFETCH(QByteArray, aoBytes);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    FixtureFolder folder;
    writeFolder(folder, aoBytes);
    for (QString &argument : arguments)
        argument.replace(u'@', folder.path());

    const Run run = runCheck(arguments, folder.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
}

void TestCheckProgram::jsonOnStandardOutput_data()
{
    QTest::addColumn<QByteArray>("aoBytes");
    QTest::addColumn<QStringList>("arguments"); // before "--json FOLDER"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("findings"); // "code severity line"

    const QByteArray duplicate = personRow("ア") + personRow("ア");

    QTest::newRow("clean") << cleanDataFiles().value("ao.csv") << QStringList {} << 0 << true
                           << QStringList {};
    QTest::newRow("a fault") << personRow("ア", "nothere") << QStringList {} << 1 << false
                             << QStringList { "portrait-missing fault 1" };
    QTest::newRow("only notices")
            << personRow(" イ") + duplicate << QStringList {} << 0 << true
            << QStringList { "name-blanks notice 1", "duplicate-name notice 3" };
    QTest::newRow("a fault and a notice")
            << duplicate + personRow("") << QStringList {} << 1 << false
            << QStringList { "duplicate-name notice 2", "empty-name fault 3" };
    QTest::newRow("notices left out")
            << duplicate + personRow("") << QStringList { "--quiet-notices" } << 1 << false
            << QStringList { "empty-name fault 3" };
}

void TestCheckProgram::jsonOnStandardOutput()
{
    QFETCH(QByteArray, aoBytes);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, ok);
    QFETCH(QStringList, findings);

    FixtureFolder folder;
    writeFolder(folder, aoBytes);
    const Run run = runCheck(arguments + QStringList { "--json", folder.path() }, QDir::tempPath());
    QCOMPARE(run.exitCode, exitCode);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value("version").toInt(), 1);
    QCOMPARE(root.value("folder").toString(), QDir(folder.path()).absolutePath());
    QCOMPARE(root.value("ok").toBool(!ok), ok);
    QStringList found;
    for (const QJsonValue &value : root.value("findings").toArray()) {
        const QJsonObject finding = value.toObject();
        found.append(finding.value("code").toString() + u' ' + finding.value("severity").toString()
                     + u' ' + QString::number(finding.value("line").toInt()));
    }
    QCOMPARE(found, findings);
}

QTEST_GUILESS_MAIN(TestCheckProgram)
#include "tst_checkprogram.moc"
