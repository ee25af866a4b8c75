#include "fixturefolder.h"
#include "formdriver.h"

#include <QApplication>
#include <QTest>

using taldoreth::Field;

class TestSearchModes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuItemsSetModeAndPrompt_data();
    void menuItemsSetModeAndPrompt();
    void choosingAModeKeepsTextAndHits();
};

void TestSearchModes::menuItemsSetModeAndPrompt_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("名前検索") << "mnunamae" << "1" << "名前を入力";
    QTest::newRow("官職検索") << "mnukani" << "2" << "官職を入力";
    QTest::newRow("出身地検索") << "mnusyu" << "3" << "地名を入力";
    QTest::newRow("語句検索") << "mnugoku" << "4" << "語句を入力";
}

void TestSearchModes::menuItemsSetModeAndPrompt()
{
    QFETCH(QString, item);
    QFETCH(QString, kop);
    QFETCH(QString, prompt);
    FixtureFolder folder;
    FormDriver form;
    form.control("List1")->setFocus();
    form.choose(item);
    QCOMPARE(form.window().kop(), kop);
    QCOMPARE(form.text("lblken"), prompt);
    QTRY_COMPARE(QApplication::focusWidget(), form.control("kensaku"));
}

void TestSearchModes::choosingAModeKeepsTextAndHits()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { Field::kani1, "王" } }) });
    FormDriver form;
    form.search("2", "王");
    form.typeQuery("執政官");
    form.choose("mnusyu");
    QCOMPARE(form.text("kensaku"), "執政官");
    QCOMPARE(form.names("List2"), QStringList { "アイアス" });
    QVERIFY(form.isShown("List2"));
    QCOMPARE(form.window().fname(), "ao.csv");
}

QTEST_MAIN(TestSearchModes)
#include "tst_searchmodes.moc"
