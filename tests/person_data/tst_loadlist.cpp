#include "fixturefolder.h"
#include "person_data/loadlist.h"

#include <QTest>

using namespace taldoreth;

class TestLoadlist : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data();
    void names();
    void rowLimits_data();
    void rowLimits();
    void missingFileGivesAnEmptyList();
    void eachCallReadsTheFileAgain();
};

void TestLoadlist::names_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty file") << QByteArray() << QStringList {};
    QTest::newRow("empty names are left out, their neighbours stay")
            << encodeRow(person("ア")) + encodeRow(person("")) + encodeRow(person(""))
                    + encodeRow(person("イ"))
            << QStringList { "ア", "イ" };
    QTest::newRow("a blank name is a name") << encodeRow(person(" ")) << QStringList { " " };
    QTest::newRow("names are listed untrimmed") << encodeRow(person(" アキレウス "))
                                                << QStringList { " アキレウス " };
    QTest::newRow("duplicates are both listed")
            << encodeRow(person("ア")) + encodeRow(person("ア")) << QStringList { "ア", "ア" };
    QTest::newRow("last row with line end adds no empty item") << encodeRow(person("ア"))
                                                               << QStringList { "ア" };
    QTest::newRow("last row without line end")
            << encodeRow(person("ア")) + encodeRow(person("イ")).chopped(2)
            << QStringList { "ア", "イ" };
    QTest::newRow("truncated last row keeps its name")
            << encodeRow(person("ア")) + QByteArray("\x83\x43,x,y") << QStringList { "ア", "イ" };
    QTest::newRow("truncated last row without a name is left out")
            << encodeRow(person("ア")) + QByteArray(",x") << QStringList { "ア" };
    QTest::newRow("a quoted name loses its doubled quotes")
            << encodeRow(person("ア\"イ\", ウ")) + encodeRow(person("エ"))
            << QStringList { "ア\"イ\", ウ", "エ" };
    QTest::newRow("a quoted empty name is left out")
            << QByteArray("\"\",x\r\n") + encodeRow(person("ア")) << QStringList { "ア" };
    QTest::newRow("quoted explanation keeps the next rows aligned")
        << encodeRow(person("ア", { { Field::setu, "a, b, c" } })) + encodeRow(person("イ"))
        << QStringList { "ア", "イ" };
}

void TestLoadlist::names()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    FixtureFolder folder;
    folder.writeBytes("ao.csv", bytes);
    RecordTable table;
    QCOMPARE(loadlist("ao.csv", table, std::nullopt).toStringList(), expected);
    QCOMPARE(loadlist("ao.csv", table, groupOfFile(u"tn.csv")->listedRows).toStringList(),
             expected);
    // The names of a spare list go; only its memory is used.
    QCOMPARE(loadlist("ao.csv", table, std::nullopt, NameList(QStringList { "ス", "ペア", "" }))
                     .toStringList(),
             expected);
}

void TestLoadlist::rowLimits_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("capped");
    QTest::addColumn<int>("listed");

    QTest::newRow("1000 rows, capped") << 1000 << true << 1000;
    QTest::newRow("1001 rows, capped: the list is emptied") << 1001 << true << 0;
    QTest::newRow("5000 rows, capped") << 5000 << true << 0;
    QTest::newRow("1001 rows, uncapped") << 1001 << false << 1001;
    QTest::newRow("5000 rows, uncapped") << 5000 << false << 5000;
}

void TestLoadlist::rowLimits()
{
    QFETCH(int, rows);
    QFETCH(bool, capped);
    QFETCH(int, listed);
    FixtureFolder folder;
    folder.writeRows("tn.csv", numberedRows(rows, [](int i) { return "タ" + QString::number(i); }));
    RecordTable table;
    const RowLimit limit = capped ? groupOfFile(u"tn.csv")->listedRows : std::nullopt;
    const QStringList names = loadlist("tn.csv", table, limit).toStringList();
    QCOMPARE(names.size(), listed);
    if (listed > 0) {
        QCOMPARE(names.first(), "タ1");
        QCOMPARE(names.last(), "タ" + QString::number(listed));
    }
}

void TestLoadlist::missingFileGivesAnEmptyList()
{
    FixtureFolder folder;
    RecordTable table;
    QVERIFY(loadlist("ao.csv", table, std::nullopt).isEmpty());
}

void TestLoadlist::eachCallReadsTheFileAgain()
{
    FixtureFolder folder;
    RecordTable table;
    folder.writeRows("ao.csv", { person("ア") });
    QCOMPARE(loadlist("ao.csv", table, std::nullopt).toStringList(), QStringList { "ア" });
    folder.writeRows("ao.csv", { person("イ"), person("ウ") });
    QCOMPARE(loadlist("ao.csv", table, std::nullopt).toStringList(), (QStringList { "イ", "ウ" }));
}

QTEST_GUILESS_MAIN(TestLoadlist)
#include "tst_loadlist.moc"
