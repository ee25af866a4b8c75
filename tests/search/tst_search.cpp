#include "fixturefolder.h"
#include "search/findhit.h"
#include "search/search.h"

#include <QTest>

using namespace taldoreth;

namespace {

using enum taldoreth::Field;

// The mode whose `kop` is this text.
SearchKind kindOf(const QString &kop)
{
    for (const SearchMode &mode : searchModes()) {
        if (mode.kop == kop)
            return mode.kind;
    }
    qFatal("no such mode");
}

SearchOutcome search(const QString &kop, const QString &query)
{
    RecordTable table;
    return runSearch(kindOf(kop), query, table);
}

// A group file of `count` rows named by their number, with `special` rows placed at their
// 1-based row numbers.
QList<QStringList> rowsWith(int count, const QMap<int, QStringList> &special)
{
    QList<QStringList> rows = numberedRows(count, [](int i) { return "ノ" + QString::number(i); });
    for (auto it = special.begin(); it != special.end(); ++it)
        rows[it.key() - 1] = it.value();
    return rows;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameSearchRefusesQueriesOfNoGroup_data();
    void nameSearchRefusesQueriesOfNoGroup();
    void nameSearch_data();
    void nameSearch();
    void nameSearchSeesRowsOneTo999();
    void officeSearch_data();
    void officeSearch();
    void placeAndPhraseSearches_data();
    void placeAndPhraseSearches();
    void otherSearchesReadAoAndKsWholeAndTheOthersTo1000Rows();
    void missingFilesGiveNoHitsAndTheOthersAreRead();
    void noHitMessages_data();
    void noHitMessages();
    void hitIsFoundAgainByMode();
};

void TestSearch::nameSearchRefusesQueriesOfNoGroup_data()
{
    QTest::addColumn<QString>("query");
    for (const char *query : { "", "あ", "ｱ", "A", " ア", "ン", "ヲ", "ヴ", "ー", "ァ", "*" })
        QTest::newRow(query) << QString::fromUtf8(query);
}

void TestSearch::nameSearchRefusesQueriesOfNoGroup()
{
    QFETCH(QString, query);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("ア") });
    const SearchOutcome outcome = search("1", query);
    QCOMPARE(outcome.message, std::optional<QString>("入力文字が不正です。"));
    QVERIFY(!outcome.fname);
    QVERIFY(outcome.names.isEmpty());
}

void TestSearch::nameSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("prefix, names trimmed for the test and listed untrimmed")
            << "カリ" << QStringList { "カリア", " カリクレス ", "カリア" };
    QTest::newRow("a trailing space needs a space after the prefix") << "カリ " << QStringList {};
    QTest::newRow("star adds nothing") << "カ*" << QStringList { "カリア", " カリクレス ", "カ",
                                                                  "カリア", "カ2" };
    QTest::newRow("question mark needs one more character")
            << "カ?" << QStringList { "カリア", " カリクレス ", "カリア", "カ2" };
    QTest::newRow("hash is a digit") << "カ#" << QStringList { "カ2" };
    QTest::newRow("list") << "カ[リ2]" << QStringList { "カリア", " カリクレス ", "カリア", "カ2" };
    QTest::newRow("negated list") << "カ[!リ]" << QStringList { "カ2" };
    QTest::newRow("ill-formed pattern lists every row examined")
            << "カ[" << QStringList { "カリア", " カリクレス ", "カ", "カリア", "カ2", "ソ" };
}

void TestSearch::nameSearch()
{
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    FixtureFolder folder;
    folder.writeRows("ks.csv", { person("カリア"), person(" カリクレス "), person("カ"),
                                 person("カリア"), person("カ2"), person("ソ") });
    const SearchOutcome outcome = search("1", query);
    QCOMPARE(outcome.names, names);
    QCOMPARE(outcome.fname, std::optional<QString>("ks.csv"));
}

void TestSearch::nameSearchSeesRowsOneTo999()
{
    FixtureFolder folder;
    folder.writeRows("tn.csv", rowsWith(1200, { { 1, person("ナ最初") }, { 999, person("ナ999") },
                                                { 1000, person("ナ1000") } }));
    QCOMPARE(search("1", "ナ").names, (QStringList { "ナ最初", "ナ999" }));
}

void TestSearch::officeSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("part of an office") << "政" << QStringList { "ア執政官", "ア両方", "ア空白" };
    QTest::newRow("empty query lists every row")
            << "" << QStringList { "ア執政官", "ア両方", "ア無官", "ア空白", "アConsul" };
    QTest::newRow("star lists every row")
            << "*" << QStringList { "ア執政官", "ア両方", "ア無官", "ア空白", "アConsul" };
    QTest::newRow("question mark needs an office that is not blank")
            << "?" << QStringList { "ア執政官", "ア両方", "ア空白", "アConsul" };
    QTest::newRow("office trimmed before the test") << "官" << QStringList { "ア執政官", "ア両方",
                                                                            "ア空白" };
    QTest::newRow("case counts") << "consul" << QStringList {};
    QTest::newRow("ill-formed pattern lists every row")
            << "[" << QStringList { "ア執政官", "ア両方", "ア無官", "ア空白", "アConsul" };
}

void TestSearch::officeSearch()
{
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    FixtureFolder folder;
    folder.writeRows("ao.csv",
                     { person("ア執政官", { { kani1, "執政官" } }),
                       person("ア両方", { { kani1, "執政官" }, { kani3, "執政官" } }),
                       person("ア無官", { { kani2, "   " } }),
                       person("ア空白", { { kani2, " 監察官,執政官 " } }),
                       person("アConsul", { { kani3, "Consul" } }) });
    QCOMPARE(search("2", query).names, names);
    QVERIFY(!search("2", query).fname);
}

void TestSearch::placeAndPhraseSearches_data()
{
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("birthplace in either field, listed once")
            << "3" << "ローマ" << QStringList { "ア一", "ア二", "ア三" };
    QTest::newRow("birthplace empty query: every row with a place, blanks count")
            << "3" << "" << QStringList { "ア一", "ア二", "ア三", "ア四", "ア空白" };
    QTest::newRow("birthplace wildcards are plain text") << "3" << "*" << QStringList { "ア四" };
    QTest::newRow("birthplace exact width") << "3" << "ﾛｰﾏ" << QStringList {};
    QTest::newRow("phrase") << "4" << "哲学" << QStringList { "ア一", "ア三" };
    QTest::newRow("phrase empty query: every row with an explanation")
            << "4" << "" << QStringList { "ア一", "ア三", "ア四" };
    QTest::newRow("phrase is not trimmed") << "4" << " 哲学" << QStringList { "ア三" };
    QTest::newRow("phrase brackets are plain text") << "4" << "[注]" << QStringList { "ア四" };
}

void TestSearch::placeAndPhraseSearches()
{
    QFETCH(QString, kop);
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("ア一", { { syu, "ローマ" }, { setu, "哲学者, 詩人" } }),
                                 person("ア二", { { syu2, "ローマ" } }),
                                 person("ア三", { { syu, "ローマ" }, { syu2, "古代ローマ" },
                                                  { setu, "弁論家 哲学者" } }),
                                 person("ア四", { { syu, "*" }, { setu, "[注]" } }),
                                 person("ア空白", { { syu2, " " } }),
                                 person("ア無") });
    QCOMPARE(search(kop, query).names, names);
}

void TestSearch::otherSearchesReadAoAndKsWholeAndTheOthersTo1000Rows()
{
    FixtureFolder folder;
    const QStringList hit = person("ヒット", { { kani1, "王" } });
    folder.writeRows("ks.csv", rowsWith(5000, { { 5000, hit } }));
    folder.writeRows("tn.csv", rowsWith(1001, { { 1000, hit }, { 1001, person("外", { { kani1, "王" } }) } }));
    folder.writeRows("mw.csv", rowsWith(1001, { { 1, hit } }));
    QCOMPARE(search("2", "王").names, (QStringList { "ヒット", "ヒット", "ヒット" }));
}

void TestSearch::missingFilesGiveNoHitsAndTheOthersAreRead()
{
    FixtureFolder folder;
    folder.writeRows("hbp.csv", { person("ハ", { { setu, "語" } }) });
    folder.writeRows("mw.csv", { person("マ", { { setu, "語" } }) });
    QCOMPARE(search("4", "語").names, (QStringList { "ハ", "マ" }));
}

void TestSearch::noHitMessages_data()
{
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");

    QTest::newRow("name") << "1" << "ア" << "その名前の人物は見つかりません。";
    QTest::newRow("office") << "2" << "王" << "その官職の人物は見つかりません。";
    QTest::newRow("birthplace") << "3" << "ローマ" << "その出身地の人物は見つかりません。";
    QTest::newRow("phrase") << "4" << "哲学" << "その語句は見つかりません。";
}

void TestSearch::noHitMessages()
{
    QFETCH(QString, kop);
    QFETCH(QString, query);
    QFETCH(QString, message);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("イ") });
    const SearchOutcome outcome = search(kop, query);
    QVERIFY(outcome.names.isEmpty());
    QCOMPARE(outcome.message, std::optional<QString>(message));
}


void TestSearch::hitIsFoundAgainByMode()
{
    FixtureFolder folder;
    folder.writeRows(
        "ao.csv", rowsWith(1500, { { 1500, person(" 同名 ", { { Field::giri, "ao" } }) } }));
    folder.writeRows("ks.csv", { person("同名", { { Field::giri, "ks" } }) });
    folder.writeRows(
        "tn.csv", rowsWith(1001, { { 1001, person("同名", { { Field::giri, "tn" } }) } }));

    auto found = [](const QString &kop, const QString &fname) {
        RecordTable table;
        QStringList greek;
        findhits(kindOf(kop), fname, QStringLiteral("同名"), table,
                 [&](qsizetype row) { greek.append(table.text(row, Field::giri)); });
        return greek;
    };
    QCOMPARE(found("2", "ao.csv"), (QStringList { "ao", "ks" }));
    QCOMPARE(found("1", "ao.csv"), QStringList {}); // name mode stops after row 1000
    QCOMPARE(found("1", "ks.csv"), QStringList { "ks" });
}

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
