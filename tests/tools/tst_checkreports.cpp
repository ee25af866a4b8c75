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
Q_DECLARE_METATYPE(Fault)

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
    void severityOfEachFault_data();
    void severityOfEachFault();
    void messagesNameWhatTheyAreAbout_data();
    void messagesNameWhatTheyAreAbout();
    void placesAsEditorsRead_data();
    void placesAsEditorsRead();
    void textReportListsRowsFindingsAndCount_data();
    void textReportListsRowsFindingsAndCount();
    void textReportCountsEachSeverity_data();
    void textReportCountsEachSeverity();
    void jsonReportKeepsItsShape();
    void jsonReportOfACleanFolder();
    void jsonReportIsOkWithOnlyNotices();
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

void TestCheckReports::severityOfEachFault_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("severity");

    // Only what the program handles as meant is a notice.
    const QList<Fault> notices { Fault::nameBlanks, Fault::duplicateName };
    for (Fault fault : allFaults())
        QTest::newRow(qPrintable(faultCode(fault)))
                << fault << (notices.contains(fault) ? "notice" : "fault");
}

void TestCheckReports::severityOfEachFault()
{
    QFETCH(Fault, fault);
    QFETCH(QString, severity);
    QCOMPARE(severityCode(severityOf(fault)), severity);
}

void TestCheckReports::messagesNameWhatTheyAreAbout_data()
{
    QTest::addColumn<Finding>("finding");
    QTest::addColumn<QStringList>("japanese");
    QTest::addColumn<QStringList>("english");

    QTest::newRow("duplicate names the other line and what a click shows")
            << Finding { Fault::duplicateName, "ao.csv", 10, 0, "アグリッピナ", {}, 9 }
            << QStringList { "アグリッピナ", "9 行目", "一覧には両方", "最後の行の人物だけ" }
            << QStringList { "アグリッピナ", "line 9", "shows both", "only the last row" };
    QTest::newRow("blanks around a name: matched without them, listed with them")
            << Finding { Fault::nameBlanks, "ao.csv", 3, 0, " ネロ " }
            << QStringList { "「 ネロ 」", "空白を除いて照合", "一覧には空白ごと" }
            << QStringList { "“ ネロ ”", "match it without them", "browse list shows them" };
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
    const QStringList japaneseLabels { "誤り", "誤り", "注意" };
    const QStringList englishLabels { "error", "error", "notice" };
    for (qsizetype i = 0; i < report.findings.size(); ++i) {
        const Finding &finding = report.findings.at(i);
        japanese.append(placeOf(finding) + ": " + japaneseLabels.at(i) + ": "
                        + describe(finding, QLocale::Japanese));
        english.append(placeOf(finding) + ": " + englishLabels.at(i) + ": "
                       + describe(finding, QLocale::English));
    }
    japanese.append("誤りが 2 件、注意が 1 件あります。");
    english.append("2 faults and 1 notice found.");
    QTest::newRow("japanese") << QLocale::Japanese << japanese;
    QTest::newRow("english") << QLocale::English << english;
}

void TestCheckReports::textReportListsRowsFindingsAndCount()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QStringList, lines);
    QCOMPARE(textReport(sampleReport(), language), lines.join(u'\n') + u'\n');
}

void TestCheckReports::textReportCountsEachSeverity_data()
{
    QTest::addColumn<QList<Fault>>("faults");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");

    QTest::newRow("nothing") << QList<Fault> {} << "問題はありません。" << "No faults found.";
    QTest::newRow("one notice") << QList<Fault> { Fault::nameBlanks }
                                << "誤りはありません。注意が 1 件あります。"
                                << "No faults found; 1 notice.";
    QTest::newRow("notices only") << QList<Fault> { Fault::nameBlanks, Fault::duplicateName }
                                  << "誤りはありません。注意が 2 件あります。"
                                  << "No faults found; 2 notices.";
    QTest::newRow("one fault") << QList<Fault> { Fault::emptyName } << "誤りが 1 件あります。"
                               << "1 fault found.";
    QTest::newRow("faults and a notice")
            << QList<Fault> { Fault::duplicateName, Fault::itemCount, Fault::unusedPortrait }
            << "誤りが 2 件、注意が 1 件あります。" << "2 faults and 1 notice found.";
}

void TestCheckReports::textReportCountsEachSeverity()
{
    QFETCH(QList<Fault>, faults);
    QFETCH(QString, japanese);
    QFETCH(QString, english);
    Report report;
    for (Fault fault : faults)
        report.findings.append({ fault, "ao.csv", 1, 0, "x" });
    QCOMPARE(textReport(report, QLocale::Japanese).split(u'\n', Qt::SkipEmptyParts).last(),
             japanese);
    QCOMPARE(textReport(report, QLocale::English).split(u'\n', Qt::SkipEmptyParts).last(),
             english);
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
        QCOMPARE(keys, QStringList({ "code", "column", "file", "line", "message", "severity",
                                     "subject" }));
    }
    QStringList severities;
    for (const QJsonValue &finding : findings)
        severities.append(finding.toObject().value("severity").toString());
    QCOMPARE(severities, QStringList({ "fault", "fault", "notice" }));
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

void TestCheckReports::jsonReportIsOkWithOnlyNotices()
{
    Report report;
    report.folder = "/data";
    report.findings = { { Fault::nameBlanks, "ao.csv", 1, 0, " ア" },
                        { Fault::duplicateName, "ao.csv", 2, 0, "ア", {}, 1 } };
    const QJsonObject root = QJsonDocument::fromJson(jsonReport(report, QLocale::English)).object();
    QCOMPARE(root.value("ok").toBool(false), true);
    QCOMPARE(root.value("findings").toArray().size(), 2);

    report.findings.append({ Fault::emptyName, "ao.csv", 3 });
    const QJsonObject faulty = QJsonDocument::fromJson(jsonReport(report, QLocale::English)).object();
    QCOMPARE(faulty.value("ok").toBool(true), false);
}

QTEST_GUILESS_MAIN(TestCheckReports)
#include "tst_checkreports.moc"
