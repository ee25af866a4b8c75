#include "tools/check/findingtext.h"
#include "tools/check/jsonreport.h"
#include "tools/check/textreport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace taldoreth::check;

Q_DECLARE_METATYPE(Finding)

namespace {

constexpr Fault lastFault = Fault::unusedPortrait;

QList<Fault> allFaults()
{
    QList<Fault> faults;
    for (int fault = 0; fault <= int(lastFault); ++fault)
        faults.append(Fault(fault));
    return faults;
}

Report sampleReport()
{
    Report report;
    report.folder = "/data";
    report.files = { { "ao.csv", 12 }, { "ks.csv", std::nullopt } };
    report.findings = {
        { Fault::missingFile, "ks.csv" },
        { Fault::invalidBytes, "ao.csv", 3, 7 },
        { Fault::duplicateName, "ao.csv", 9, 0, "アグリッピナ", {}, 4 },
    };
    return report;
}

} // namespace

class TestCheckReports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFaultHasACodeAndWordsInBothLanguages();
    void messagesNameWhatTheyAreAbout_data();
    void messagesNameWhatTheyAreAbout();
    void placesAsEditorsRead_data();
    void placesAsEditorsRead();
    void textReportListsRowsFindingsAndCount_data();
    void textReportListsRowsFindingsAndCount();
    void jsonReportKeepsItsShape();
    void jsonReportOfACleanFolder();
};

void TestCheckReports::everyFaultHasACodeAndWordsInBothLanguages()
{
    const QRegularExpression codeShape("^[a-z0-9]+(-[a-z0-9]+)*$");
    QSet<QString> codes;
    for (Fault fault : allFaults()) {
        const Finding finding { fault, "ao.csv", 1, 0, "x", "y", 2 };
        const QString code = faultCode(fault);
        QVERIFY2(codeShape.match(code).hasMatch(), qPrintable(code));
        QVERIFY2(!codes.contains(code), qPrintable(code));
        codes.insert(code);
        const QString japanese = describe(finding, QLocale::Japanese);
        const QString english = describe(finding, QLocale::English);
        QVERIFY2(!japanese.isEmpty() && !english.isEmpty(), qPrintable(code));
        QVERIFY2(japanese != english, qPrintable(code));
    }
}

void TestCheckReports::messagesNameWhatTheyAreAbout_data()
{
    QTest::addColumn<Finding>("finding");
    QTest::addColumn<QStringList>("japanese");
    QTest::addColumn<QStringList>("english");

    QTest::newRow("duplicate names the other line")
            << Finding { Fault::duplicateName, "ao.csv", 10, 0, "アグリッピナ", {}, 9 }
            << QStringList { "アグリッピナ", "9 行目" } << QStringList { "アグリッピナ", "line 9" };
    QTest::newRow("a stray name names its file and initial")
            << Finding { Fault::nameOutsideGroup, "ao.csv", 2, 0, "カエサル", "ks.csv" }
            << QStringList { "カエサル", "「カ」", "ks.csv", "（ア）" }
            << QStringList { "カエサル", "“カ”", "ks.csv", "(ア)" };
    QTest::newRow("a name of no group")
            << Finding { Fault::nameOutsideGroup, "ao.csv", 2, 0, "Caesar" }
            << QStringList { "Caesar", "「C」", "どのグループにも" }
            << QStringList { "Caesar", "“C”", "no group" };
    QTest::newRow("item count")
            << Finding { Fault::itemCount, "ao.csv", 2, 0, {}, {}, 18 }
            << QStringList { "18", "17" } << QStringList { "18 items", "17" };
    QTest::newRow("empty browse list names the group and its rows")
            << Finding { Fault::browseListEmpty, "tn.csv", 1001, 0, {}, {}, 1500 }
            << QStringList { "1500 件", "1000 件", "「タナ」" }
            << QStringList { "1500 rows", "more than 1000", "タナ" };
    QTest::newRow("name search limit")
            << Finding { Fault::beyondNameSearch, "ao.csv", 1000, 0, {}, {}, 5 }
            << QStringList { "1000 件目から後の 5 件", "999 件目まで" }
            << QStringList { "5 rows from row 1000", "1 to 999" };
    QTest::newRow("click limit")
            << Finding { Fault::beyondClick, "ks.csv", 1002, 0, {}, {}, 2 }
            << QStringList { "1002 件目から後の 2 件", "最初の 1001 件" }
            << QStringList { "2 rows from row 1002", "first 1001 rows" };
    QTest::newRow("search limit")
            << Finding { Fault::beyondSearch, "mw.csv", 1001, 0, {}, {}, 3 }
            << QStringList { "1001 件目から後の 3 件", "最初の 1000 件" }
            << QStringList { "3 rows from row 1001", "first 1000 rows" };
    QTest::newRow("missing portrait names the picture and the item")
            << Finding { Fault::portraitMissing, "tn.csv", 27, 0, "thespis", "ga/thespis.jpg" }
            << QStringList { "ga/thespis.jpg", "thespis" } << QStringList { "ga/thespis.jpg", "thespis" };
    QTest::newRow("hits look elsewhere")
            << Finding { Fault::imageNameForHits, "ao.csv", 1, 0, "abc ", "ga/abc.jpg" }
            << QStringList { "「abc 」", "「abc」", "ga/abc.jpg" }
            << QStringList { "“abc ”", "“abc”", "ga/abc.jpg" };
    QTest::newRow("a missing file names its group")
            << Finding { Fault::missingFile, "hbp.csv" } << QStringList { "「ハ」" }
            << QStringList { "ハ" };
    QTest::newRow("a UTF-8 file tells how to mend it")
            << Finding { Fault::utf8File, "ao.csv" } << QStringList { "--to-cp932" }
            << QStringList { "--to-cp932" };
}

void TestCheckReports::messagesNameWhatTheyAreAbout()
{
    QFETCH(Finding, finding);
    QFETCH(QStringList, japanese);
    QFETCH(QStringList, english);
    const QString japaneseText = describe(finding, QLocale::Japanese);
    for (const QString &part : japanese)
        QVERIFY2(japaneseText.contains(part), qPrintable(japaneseText + " lacks " + part));
    const QString englishText = describe(finding, QLocale::English);
    for (const QString &part : english)
        QVERIFY2(englishText.contains(part), qPrintable(englishText + " lacks " + part));
}

void TestCheckReports::placesAsEditorsRead_data()
{
    QTest::addColumn<Finding>("finding");
    QTest::addColumn<QString>("place");

    QTest::newRow("whole file") << Finding { Fault::missingFile, "ao.csv" } << "ao.csv";
    QTest::newRow("line") << Finding { Fault::emptyName, "ao.csv", 12 } << "ao.csv:12";
    QTest::newRow("line and column") << Finding { Fault::invalidBytes, "ao.csv", 12, 5 }
                                     << "ao.csv:12:5";
    QTest::newRow("picture") << Finding { Fault::unusedPortrait, "ga/x.jpg" } << "ga/x.jpg";
}

void TestCheckReports::placesAsEditorsRead()
{
    QFETCH(Finding, finding);
    QFETCH(QString, place);
    QCOMPARE(placeOf(finding), place);
}

void TestCheckReports::textReportListsRowsFindingsAndCount_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QStringList>("lines");

    const Report report = sampleReport();
    QStringList japanese { "ao.csv: 12 件", "ks.csv: （読み込めず）" };
    QStringList english { "ao.csv: 12 rows", "ks.csv: (not read)" };
    for (const Finding &finding : report.findings) {
        japanese.append(placeOf(finding) + ": " + describe(finding, QLocale::Japanese));
        english.append(placeOf(finding) + ": " + describe(finding, QLocale::English));
    }
    japanese.append("問題が 3 件あります。");
    english.append("3 faults found.");
    QTest::newRow("japanese") << QLocale::Japanese << japanese;
    QTest::newRow("english") << QLocale::English << english;
}

void TestCheckReports::textReportListsRowsFindingsAndCount()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QStringList, lines);
    QCOMPARE(textReport(sampleReport(), language), lines.join(u'\n') + u'\n');
}

void TestCheckReports::jsonReportKeepsItsShape()
{
    QJsonParseError error;
    const QJsonDocument document =
            QJsonDocument::fromJson(jsonReport(sampleReport(), QLocale::English), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = document.object();
    QCOMPARE(root.value("version").toInt(), 1);
    QCOMPARE(root.value("folder").toString(), "/data");
    QCOMPARE(root.value("ok").toBool(true), false);

    const QJsonArray files = root.value("files").toArray();
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.at(0).toObject().value("file").toString(), "ao.csv");
    QCOMPARE(files.at(0).toObject().value("rows").toInt(), 12);
    QVERIFY(files.at(1).toObject().value("rows").isNull());

    const QJsonArray findings = root.value("findings").toArray();
    QCOMPARE(findings.size(), 3);
    for (const QJsonValue &finding : findings) {
        const QStringList keys = finding.toObject().keys();
        QCOMPARE(keys, QStringList({ "code", "column", "file", "line", "message", "subject" }));
    }
    const QJsonObject missing = findings.at(0).toObject();
    QCOMPARE(missing.value("code").toString(), "missing-file");
    QVERIFY(missing.value("line").isNull());
    QVERIFY(missing.value("column").isNull());
    QVERIFY(missing.value("subject").isNull());
    const QJsonObject invalid = findings.at(1).toObject();
    QCOMPARE(invalid.value("line").toInt(), 3);
    QCOMPARE(invalid.value("column").toInt(), 7);
    const QJsonObject duplicate = findings.at(2).toObject();
    QCOMPARE(duplicate.value("subject").toString(), "アグリッピナ");
    QCOMPARE(duplicate.value("message").toString(),
             describe(sampleReport().findings.at(2), QLocale::English));
}

void TestCheckReports::jsonReportOfACleanFolder()
{
    Report report;
    report.folder = "/data";
    report.files = { { "ao.csv", 0 } };
    const QJsonObject root = QJsonDocument::fromJson(jsonReport(report, QLocale::Japanese)).object();
    QCOMPARE(root.value("ok").toBool(false), true);
    QCOMPARE(root.value("findings").toArray().size(), 0);
    QCOMPARE(root.value("files").toArray().at(0).toObject().value("rows").toInt(-1), 0);
}

QTEST_GUILESS_MAIN(TestCheckReports)
#include "tst_checkreports.moc"
