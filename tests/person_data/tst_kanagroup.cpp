#include "person_data/kanagroup.h"

#include <QTest>

using namespace taldoreth;

class TestKanaGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findgroup_data();
    void findgroup();
    void readersStopAtTheirLimits_data();
    void readersStopAtTheirLimits();
};

void TestKanaGroup::findgroup_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("file");

    const QString none;
    QTest::newRow("empty query") << QString() << none;
    QTest::newRow("small a ァ, just below the first range") << "ァ" << none;
    QTest::newRow("ア") << "ア" << "ao.csv";
    QTest::newRow("small i ィ") << "ィ" << "ao.csv";
    QTest::newRow("オ") << "オ" << "ao.csv";
    QTest::newRow("カ") << "カ" << "ks.csv";
    QTest::newRow("ガ, only the first character counts") << "ガイウス" << "ks.csv";
    QTest::newRow("ゾ") << "ゾ" << "ks.csv";
    QTest::newRow("タ") << "タ" << "tn.csv";
    QTest::newRow("ヂ") << "ヂ" << "tn.csv";
    QTest::newRow("small tsu ッ") << "ッ" << "tn.csv";
    QTest::newRow("ダ") << "ダ" << "tn.csv";
    QTest::newRow("ド") << "ド" << "tn.csv";
    QTest::newRow("ノ") << "ノ" << "tn.csv";
    QTest::newRow("ハ") << "ハ" << "hbp.csv";
    QTest::newRow("ポ") << "ポ" << "hbp.csv";
    QTest::newRow("マ") << "マ" << "mw.csv";
    QTest::newRow("small ya ャ") << "ャ" << "mw.csv";
    QTest::newRow("small wa ヮ") << "ヮ" << "mw.csv";
    QTest::newRow("ワ") << "ワ" << "mw.csv";
    QTest::newRow("ヰ") << "ヰ" << none;
    QTest::newRow("ヲ") << "ヲ" << none;
    QTest::newRow("ン") << "ン" << none;
    QTest::newRow("ヴ") << "ヴ" << none;
    QTest::newRow("prolonged sound mark ー") << "ー" << none;
    QTest::newRow("hiragana あ") << "あ" << none;
    QTest::newRow("half-width katakana ｱ") << "ｱ" << none;
    QTest::newRow("kanji") << "髙" << none;
    QTest::newRow("Latin letter") << "A" << none;
    QTest::newRow("digit") << "1" << none;
    QTest::newRow("space before a name") << " ア" << none;
    QTest::newRow("wildcard") << "*" << none;
}

void TestKanaGroup::findgroup()
{
    QFETCH(QString, query);
    QFETCH(QString, file);
    QCOMPARE(taldoreth::findgroup(query).value_or(QString()), file);
}

// The one place where the tests state the limits the readers keep; every other test takes them
// from the product's table.
void TestKanaGroup::readersStopAtTheirLimits_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<RowLimit>("listed");
    QTest::addColumn<RowLimit>("searched");
    QTest::newRow("ア") << "ao.csv" << RowLimit() << RowLimit();
    QTest::newRow("カサ") << "ks.csv" << RowLimit() << RowLimit();
    QTest::newRow("タナ") << "tn.csv" << RowLimit(1000) << RowLimit(1000);
    QTest::newRow("ハ") << "hbp.csv" << RowLimit(1000) << RowLimit(1000);
    QTest::newRow("マワ") << "mw.csv" << RowLimit(1000) << RowLimit(1000);
}

void TestKanaGroup::readersStopAtTheirLimits()
{
    QFETCH(QString, file);
    QFETCH(RowLimit, listed);
    QFETCH(RowLimit, searched);
    const KanaGroup *group = groupOfFile(file);
    QVERIFY(group);
    QCOMPARE(group->listedRows, listed);
    QCOMPARE(group->searchedRows, searched);
    QCOMPARE(nameSearchedRows, 999);
    QCOMPARE(browseClickedRows, 1001);
    QCOMPARE(nameHitClickedRows, 1000);
}

QTEST_GUILESS_MAIN(TestKanaGroup)
#include "tst_kanagroup.moc"
