#include "fixturefolder.h"

#include <QProcess>
#include <QTest>

using taldoreth::Field;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built program in the fixture folder, the working directory, and waits for it.
Run runConvert(const QStringList &arguments)
{
    QProcess process;
    process.start(TALDORETH_CONVERT_PROGRAM, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
             QString::fromUtf8(process.readAllStandardError()) };
}

// Rows such as a data keeper writes: quoted commas and quotes, full-width and NEC symbols,
// Greek, IBM extension kanji, half-width katakana, a blank name and a short row.
QByteArray realisticRows()
{
    return encodeRow(person("アリストテレス",
               { { Field::giri, "ΑΡΙΣΤΟΤΕΛΗΣ" }, { Field::eigo, "Aristoteles" },
                   { Field::seinen, "前384年" },
                   { Field::setu, "リュケイオンを開いた。「万学の祖」、\"哲学者\"" },
                   { Field::saku, "『政治学』①～③" }, { Field::gazo, "aristoteles" } }))
        + encodeRow(person("アンティオコスⅢ世",
            { { Field::setu, "髙い評価, 大王と呼ばれた" }, { Field::betu, "ｱﾝﾃｨｵｺｽ" } }))
        + encodeRow(person(
            " ソクラテス\u3000", { { Field::syu, "アテナイ" }, { Field::syutten, "プラトン№1" } }))
        + encodeRow({ "カトー", "", "Cato" });
}

} // namespace

class TestConvertProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripGivesBackTheSameBytes();
    void writesBesideTheInputByDefault();
    void neverReplacesWithoutForce();
    void inPlaceKeepsTheOldFile();
    void refusesAndWritesNothing_data();
    void refusesAndWritesNothing();
    void warnsOfOtherFormsButConverts();
    void wrongCommandLines_data();
    void wrongCommandLines();
};

void TestConvertProgram::roundTripGivesBackTheSameBytes()
{
    FixtureFolder folder;
    const QByteArray original = realisticRows();
    folder.writeBytes("ao.csv", original);
    QCOMPARE(runConvert({ "--to-utf8", "ao.csv", "edit.csv" }).exitCode, 0);
    QVERIFY(QString::fromUtf8(folder.readBytes("edit.csv")).contains("ΑΡΙΣΤΟΤΕΛΗΣ"));
    const Run back = runConvert({ "--to-cp932", "edit.csv", "back.csv" });
    QCOMPARE(back.exitCode, 0);
    QCOMPARE(back.err, QString());
    QCOMPARE(folder.readBytes("back.csv"), original);
}

void TestConvertProgram::writesBesideTheInputByDefault()
{
    FixtureFolder folder;
    folder.writeBytes("ao.csv", "\x83\x41\r\n");
    const Run run = runConvert({ "--to-utf8", "ao.csv" });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("ao.utf8.csv"), qPrintable(run.out));
    QCOMPARE(folder.readBytes("ao.utf8.csv"), QString("ア\r\n").toUtf8());
    QCOMPARE(folder.readBytes("ao.csv"), "\x83\x41\r\n");
}

void TestConvertProgram::neverReplacesWithoutForce()
{
    FixtureFolder folder;
    folder.writeBytes("ao.utf8.csv", QString("イ\r\n").toUtf8());
    folder.writeBytes("ao.csv", "old");
    const Run refused = runConvert({ "--to-cp932", "--lang", "en", "ao.utf8.csv" });
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("ao.csv already exists; add --force"), qPrintable(refused.err));
    QCOMPARE(folder.readBytes("ao.csv"), "old");

    QCOMPARE(runConvert({ "--to-cp932", "--force", "ao.utf8.csv" }).exitCode, 0);
    QCOMPARE(folder.readBytes("ao.csv"), "\x83\x43\r\n");

    const Run itself = runConvert({ "--to-utf8", "--force", "ao.csv", "./ao.csv" });
    QCOMPARE(itself.exitCode, 1);
    QVERIFY2(itself.err.contains("--in-place"), qPrintable(itself.err));
    QCOMPARE(folder.readBytes("ao.csv"), "\x83\x43\r\n");
}

void TestConvertProgram::inPlaceKeepsTheOldFile()
{
    FixtureFolder folder;
    folder.writeBytes("ao.csv", "\x83\x41\r\n");
    QCOMPARE(runConvert({ "--to-utf8", "--in-place", "ao.csv" }).exitCode, 0);
    QCOMPARE(folder.readBytes("ao.csv"), QString("ア\r\n").toUtf8());
    QCOMPARE(folder.readBytes("ao.csv.bak"), "\x83\x41\r\n");

    // The backup of the first run is not lost to a second one.
    const Run again = runConvert({ "--to-cp932", "--in-place", "ao.csv" });
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains("ao.csv.bak"), qPrintable(again.err));
    QCOMPARE(folder.readBytes("ao.csv"), QString("ア\r\n").toUtf8());
    QCOMPARE(folder.readBytes("ao.csv.bak"), "\x83\x41\r\n");

    QCOMPARE(runConvert({ "--to-cp932", "--in-place", "--force", "ao.csv" }).exitCode, 0);
    QCOMPARE(folder.readBytes("ao.csv"), "\x83\x41\r\n");
    QCOMPARE(folder.readBytes("ao.csv.bak"), QString("ア\r\n").toUtf8());
}

void TestConvertProgram::refusesAndWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("bytes outside code page 932")
            << QStringList { "--to-utf8", "in.csv", "out.csv" } << QByteArray("ok\r\n\x83\x41\x80")
            << QStringList { "in.csv:2:2: code page 932 の文字でないバイトがあります。",
                             "何も書き込んでいません。" };
    QTest::newRow("bytes outside code page 932, in place")
            << QStringList { "--to-utf8", "--in-place", "in.csv" } << QByteArray("\xFD")
            << QStringList { "in.csv:1:1:" };
    QTest::newRow("bytes that are not UTF-8")
            << QStringList { "--lang", "en", "--to-cp932", "in.csv", "out.csv" }
            << QByteArray("a\xC3") << QStringList { "in.csv:1:2: bytes that are not UTF-8.",
                                                   "Nothing was written." };
    QTest::newRow("characters that code page 932 lacks, each named")
            << QStringList { "--to-cp932", "in.csv", "out.csv" }
            << QString("ア—\r\n骊\r\n").toUtf8()
            << QStringList { "in.csv:1:2: U+2014「—」は code page 932 にない文字です。",
                             "in.csv:2:1: U+9A8A「骊」" };
    QTest::newRow("an input that is not there")
            << QStringList { "--to-utf8", "none.csv", "out.csv" } << QByteArray()
            << QStringList { "none.csv" };
}

void TestConvertProgram::refusesAndWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, told);

    FixtureFolder folder;
    folder.writeBytes("in.csv", input);
    const Run run = runConvert(arguments);
    QCOMPARE(run.exitCode, 1);
    for (const QString &line : told)
        QVERIFY2(run.err.contains(line), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "in.csv" });
    QCOMPARE(folder.readBytes("in.csv"), input);
}

void TestConvertProgram::warnsOfOtherFormsButConverts()
{
    FixtureFolder folder;
    folder.writeBytes("ao.csv", "\x83\x41\r\n\x83\x43\xED\x40");
    const Run run = runConvert({ "--to-utf8", "ao.csv" });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains("ao.csv:2:2: 注意: U+7E8A「纊」はバイト ED 40 で書かれていますが、"
                              "code page 932 に戻すと FA 5C になります"),
             qPrintable(run.err));
    QCOMPARE(folder.readBytes("ao.utf8.csv"), QString("ア\r\nイ纊").toUtf8());
}

void TestConvertProgram::wrongCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no direction") << QStringList { "in.csv" };
    QTest::newRow("both directions") << QStringList { "--to-utf8", "--to-cp932", "in.csv" };
    QTest::newRow("no input") << QStringList { "--to-utf8" };
    QTest::newRow("three files") << QStringList { "--to-utf8", "in.csv", "a", "b" };
    QTest::newRow("in place with an output") << QStringList { "--to-utf8", "--in-place", "in.csv", "out.csv" };
    QTest::newRow("an unknown language") << QStringList { "--to-utf8", "--lang", "de", "in.csv" };
    QTest::newRow("an unknown option") << QStringList { "--to-utf8", "--quiet", "in.csv" };
}

void TestConvertProgram::wrongCommandLines()
{
    QFETCH(QStringList, arguments);
    FixtureFolder folder;
    folder.writeBytes("in.csv", "a");
    const Run run = runConvert(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "in.csv" });
}

QTEST_GUILESS_MAIN(TestConvertProgram)
#include "tst_convertprogram.moc"
