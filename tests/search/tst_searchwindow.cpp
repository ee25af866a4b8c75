#include "colours.h"
#include "fixturefolder.h"
#include "formdriver.h"
#include "search/searchmode.h"

#include <QTest>

using taldoreth::Field;
using taldoreth::SearchKind;
using taldoreth::searchMode;

namespace {

using enum taldoreth::Field;

void writeGroups(FixtureFolder &folder)
{
    folder.writeRows("ao.csv", { person("アイアス", { { kani1, "王" }, { syu, "サラミス" } }),
                                 person("アキレウス", { { kani1, "王" }, { setu, "英雄" } }) });
    folder.writeRows("ks.csv", { person("ガイウス", { { kani1, "執政官" }, { syu, "ローマ" } }),
                                 person(" カエサル ", { { kani1, "独裁官" }, { syu, "ローマ" },
                                                       { setu, "英雄にして独裁官" } }) });
    folder.writeRows("mw.csv", { person("アイアス", { { kani1, "王" } }) });
}

} // namespace

class TestSearchWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchesListHitsInScanOrder_data();
    void searchesListHitsInScanOrder();
    void searchSwapsTheListsAndEmptiesOnlyThePortrait();
    void noHitsSayWhy_data();
    void noHitsSayWhy();
    void refusedFirstCharacters_data();
    void refusedFirstCharacters();
    void nameSearchSetsTheFileOfItsGroup();
    void twoSearchesNeverPileUp();
    void rowLimitsOfTheSearches_data();
    void rowLimitsOfTheSearches();
};

void TestSearchWindow::searchesListHitsInScanOrder_data()
{
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("hits");

    QTest::newRow("name") << "1" << "ア" << QStringList { "アイアス", "アキレウス" };
    QTest::newRow("name with a wildcard") << "1" << "ア?ア" << QStringList { "アイアス" };
    QTest::newRow("office, same name in two files listed twice")
            << "2" << "王" << QStringList { "アイアス", "アキレウス", "アイアス" };
    QTest::newRow("office, untrimmed name") << "2" << "*裁*" << QStringList { " カエサル " };
    QTest::newRow("birthplace") << "3" << "ローマ" << QStringList { "ガイウス", " カエサル " };
    QTest::newRow("phrase") << "4" << "英雄" << QStringList { "アキレウス", " カエサル " };
}

void TestSearchWindow::searchesListHitsInScanOrder()
{
    QFETCH(QString, kop);
    QFETCH(QString, query);
    QFETCH(QStringList, hits);
    FixtureFolder folder;
    writeGroups(folder);
    FormDriver form;
    form.search(kop, query);
    QCOMPARE(form.names("List2"), hits);
    QVERIFY(form.messages().isEmpty());
}

void TestSearchWindow::searchSwapsTheListsAndEmptiesOnlyThePortrait()
{
    FixtureFolder folder;
    folder.writeRows(
        "ao.csv", { person("アイアス", { { Field::eigo, "Aias" }, { Field::gazo, "aias" } }) });
    folder.writePortrait("aias", Qt::red);
    FormDriver form;
    form.clickName("List1", 0);
    QVERIFY(nearColour(form.portraitColour(), Qt::red));

    form.search("1", "ア");
    QVERIFY(!form.isShown("List1"));
    QVERIFY(form.isShown("List2"));
    QCOMPARE(form.names("List1"), QStringList { "アイアス" });
    QCOMPARE(form.text("eigo"), "Aias");
    QCOMPARE(form.text("kensaku"), "ア");
    QVERIFY(!form.portraitColour().isValid());
}

void TestSearchWindow::noHitsSayWhy_data()
{
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");

    QTest::newRow("name") << "1" << "ワ" << searchMode(SearchKind::Name).noHitMessage;
    QTest::newRow("office") << "2" << "皇帝" << searchMode(SearchKind::Office).noHitMessage;
    QTest::newRow("birthplace") << "3" << "アテナイ" << searchMode(SearchKind::Birthplace).noHitMessage;
    QTest::newRow("phrase") << "4" << "哲学" << searchMode(SearchKind::Phrase).noHitMessage;
}

void TestSearchWindow::noHitsSayWhy()
{
    QFETCH(QString, kop);
    QFETCH(QString, query);
    QFETCH(QString, message);
    FixtureFolder folder;
    writeGroups(folder);
    FormDriver form;
    form.search(kop, query);
    QCOMPARE(form.messages().size(), 1);
    QCOMPARE(form.messages().first().title, "検索");
    QCOMPARE(form.messages().first().text, message);
    QCOMPARE(form.messages().first().buttonCount, 1);
    QVERIFY(form.isShown("List2"));
    QVERIFY(form.names("List2").isEmpty());
}

void TestSearchWindow::refusedFirstCharacters_data()
{
    QTest::addColumn<QString>("query");
    for (const char *query : { "", "あ", "ｱ", "A", " ア", "ン", "ヲ", "ヴ", "ー", "ァ" })
        QTest::newRow(query) << QString::fromUtf8(query);
}

void TestSearchWindow::refusedFirstCharacters()
{
    QFETCH(QString, query);
    FixtureFolder folder;
    writeGroups(folder);
    FormDriver form;
    form.press("Command3");
    form.search("1", query);
    QCOMPARE(form.messages().size(), 1);
    QCOMPARE(form.messages().first().text, "入力文字が不正です。");
    QCOMPARE(form.messages().first().title, "検索");
    QCOMPARE(form.window().fname(), "ks.csv");
    QVERIFY(form.isShown("List2"));
    QVERIFY(form.names("List2").isEmpty());
}

void TestSearchWindow::nameSearchSetsTheFileOfItsGroup()
{
    FixtureFolder folder;
    writeGroups(folder);
    FormDriver form;
    form.press("Command6");
    form.search("1", "ガ");
    QCOMPARE(form.window().fname(), "ks.csv");
    form.search("2", "王");
    QCOMPARE(form.window().fname(), "ks.csv");
}

void TestSearchWindow::twoSearchesNeverPileUp()
{
    FixtureFolder folder;
    writeGroups(folder);
    FormDriver form;
    form.search("2", "王");
    form.press("Command12");
    QCOMPARE(form.names("List2"), (QStringList { "アイアス", "アキレウス", "アイアス" }));
    form.search("3", "サラミス");
    QCOMPARE(form.names("List2"), QStringList { "アイアス" });
}

void TestSearchWindow::rowLimitsOfTheSearches_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("hitRow");
    QTest::addColumn<QString>("kop");
    QTest::addColumn<bool>("found");

    QTest::newRow("name search finds row 999") << "tn.csv" << 1200 << 999 << "1" << true;
    QTest::newRow("name search misses row 1000") << "tn.csv" << 1200 << 1000 << "1" << false;
    QTest::newRow("office search finds row 1000 of tn") << "tn.csv" << 1200 << 1000 << "2" << true;
    QTest::newRow("office search never reaches row 1001 of tn")
            << "tn.csv" << 1001 << 1001 << "2" << false;
    QTest::newRow("office search finds row 5000 of ks") << "ks.csv" << 5000 << 5000 << "2" << true;
}

void TestSearchWindow::rowLimitsOfTheSearches()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(int, hitRow);
    QFETCH(QString, kop);
    QFETCH(bool, found);
    FixtureFolder folder;
    QList<QStringList> content = numberedRows(rows, [](int i) { return "ナ" + QString::number(i); });
    content[hitRow - 1] = person("ノヒット", { { kani1, "元首" } });
    folder.writeRows(file, content);
    FormDriver form;
    form.search(kop, QString::fromUtf8(kop == "1" ? "ノ" : "元首"));
    QCOMPARE(form.names("List2").contains("ノヒット"), found);
}

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
