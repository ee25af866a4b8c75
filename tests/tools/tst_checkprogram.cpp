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

} // namespace

class TestCheckProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitStatusAndMessages_data();
    void exitStatusAndMessages();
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

    QTest::newRow("a clean working directory")
            << clean << QStringList {} << 0 << "ao.csv: 1 件\n" << "";
    QTest::newRow("a clean folder named, in English")
            << clean << QStringList { "--lang", "en", "@" } << 0 << "No faults found.\n" << "";
    QTest::newRow("a fault, in Japanese")
            << duplicate << QStringList { "@" } << 1 << "ao.csv:2: 名前「ア」は 1 行目にもあります。"
            << "";
    QTest::newRow("a fault, in English")
            << duplicate << QStringList { "--lang=en" } << 1
            << "ao.csv:2: the name “ア” is also on line 1" << "";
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
    const QMap<QString, QByteArray> files = cleanDataFiles();
    for (auto file = files.begin(); file != files.end(); ++file)
        folder.writeBytes(file.key(), file.value());
    folder.writeBytes("ao.csv", aoBytes);
    for (QString &argument : arguments)
        argument.replace(u'@', folder.path());

    const Run run = runCheck(arguments, folder.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
}

void TestCheckProgram::jsonOnStandardOutput()
{
    FixtureFolder folder;
    folder.writeBytes("ao.csv", personRow("ア", "nothere"));
    const Run run = runCheck({ "--json", folder.path() }, QDir::tempPath());
    QCOMPARE(run.exitCode, 1);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value("folder").toString(), QDir(folder.path()).absolutePath());
    QStringList codes;
    for (const QJsonValue &finding : root.value("findings").toArray())
        codes.append(finding.toObject().value("code").toString() + u':'
                     + QString::number(finding.toObject().value("line").toInt()));
    QCOMPARE(codes, QStringList({ "portrait-missing:1", "missing-file:0", "missing-file:0",
                                  "missing-file:0", "missing-file:0" }));
}

QTEST_GUILESS_MAIN(TestCheckProgram)
#include "tst_checkprogram.moc"
