#include "fixturefolder.h"
#include "formdriver.h"
#include "person_data/kanagroup.h"

#include <QLineEdit>
#include <QTest>

using taldoreth::Field;

class TestKanaIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsShowTheirGroup_data();
    void buttonsShowTheirGroup();
    void cappedGroupsOverAThousandRowsListNothing_data();
    void cappedGroupsOverAThousandRowsListNothing();
    void pressBringsBackTheBrowseListAndEmptiesEverything();
    void missingFileGivesEmptyListAndEmptiedDisplay();
    void pressingTwiceReadsTheFileAgain();
};

void TestKanaIndex::buttonsShowTheirGroup_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");

    const QStringList names = { "アイスキュロス", "カエサル", "タレス", "ハンニバル", "マリウス" };
    const auto &groups = taldoreth::kanaGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        QTest::newRow(qPrintable(groups[i].caption))
                << groups[i].buttonName << groups[i].fileName << names[qsizetype(i)];
}

void TestKanaIndex::buttonsShowTheirGroup()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QString, name);
    FixtureFolder folder;
    for (const taldoreth::KanaGroup &other : taldoreth::kanaGroups())
        folder.writeRows(other.fileName, { person(other.fileName) });
    folder.writeRows(file, { person(name), person(""), person(name) });
    FormDriver form;
    form.press(button);
    QCOMPARE(form.window().fname(), file);
    QCOMPARE(form.names("List1"), (QStringList { name, name }));
}

void TestKanaIndex::cappedGroupsOverAThousandRowsListNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("listed");

    QTest::newRow("タナ 1000 rows") << "Command4" << "tn.csv" << 1000 << 1000;
    QTest::newRow("タナ 1001 rows") << "Command4" << "tn.csv" << 1001 << 0;
    QTest::newRow("ハ 1001 rows") << "Command5" << "hbp.csv" << 1001 << 0;
    QTest::newRow("マワ 1001 rows") << "Command6" << "mw.csv" << 1001 << 0;
    QTest::newRow("カサ 1001 rows") << "Command3" << "ks.csv" << 1001 << 1001;
    QTest::newRow("ア 5000 rows") << "Command2" << "ao.csv" << 5000 << 5000;
}

void TestKanaIndex::cappedGroupsOverAThousandRowsListNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(int, listed);
    FixtureFolder folder;
    folder.writeRows(file, numberedRows(rows, [](int i) { return "ナ" + QString::number(i); }));
    FormDriver form;
    form.press(button);
    QCOMPARE(form.names("List1").size(), listed);
}

void TestKanaIndex::pressBringsBackTheBrowseListAndEmptiesEverything()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv",
        { person("アリストテレス", { { Field::giri, "ΑΡΙΣΤΟΤΕΛΗΣ" }, { Field::gazo, "ari" } }) });
    folder.writeRows("ks.csv", { person("カエサル") });
    folder.writePortrait("ari", Qt::red);
    FormDriver form;
    form.clickName("List1", 0);
    QCOMPARE(form.text("giri"), "ΑΡΙΣΤΟΤΕΛΗΣ");
    QVERIFY(form.portraitColour().isValid());

    form.choose("mnukani");
    form.typeQuery("王");
    form.press("Command12");
    QVERIFY(!form.isShown("List1"));
    form.typeQuery("執政官");

    form.press("Command3");
    QVERIFY(form.isShown("List1"));
    QVERIFY(form.control("List1")->isEnabled());
    QVERIFY(!form.isShown("List2"));
    QCOMPARE(form.names("List1"), QStringList { "カエサル" });
    QCOMPARE(form.window().kop(), "2");
    QCOMPARE(form.text("lblken"), "官職を入力");
    for (QLineEdit *box : form.window().findChildren<QLineEdit *>())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QVERIFY(form.text("setu").isEmpty());
    QVERIFY(!form.portraitColour().isValid());
}

void TestKanaIndex::missingFileGivesEmptyListAndEmptiedDisplay()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv",
        { person("アリストテレス", { { Field::eigo, "Aristoteles" }, { Field::gazo, "ari" } }) });
    folder.writePortrait("ari", Qt::red);
    FormDriver form;
    form.clickName("List1", 0);
    QCOMPARE(form.text("eigo"), "Aristoteles");

    form.press("Command5");
    QVERIFY(form.names("List1").isEmpty());
    QCOMPARE(form.window().fname(), "hbp.csv");
    QVERIFY(form.text("eigo").isEmpty());
    QVERIFY(!form.portraitColour().isValid());
}

void TestKanaIndex::pressingTwiceReadsTheFileAgain()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("ア"), person("イ") });
    FormDriver form;
    form.press("Command2");
    QCOMPARE(form.names("List1"), (QStringList { "ア", "イ" }));
    folder.writeRows("ao.csv", { person("ウ") });
    form.press("Command2");
    QCOMPARE(form.names("List1"), QStringList { "ウ" });
}

QTEST_MAIN(TestKanaIndex)
#include "tst_kanaindex.moc"
