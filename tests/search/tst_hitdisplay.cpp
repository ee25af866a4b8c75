#include "colours.h"
#include "fixturefolder.h"
#include "formdriver.h"

#include <QTest>

using taldoreth::Field;

namespace {

using enum taldoreth::Field;

} // namespace

class TestHitDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickShowsTheHitTrimmed();
    void laterFileWinsAndKeepsAnEarlierPicture();
    void portraitNamesAreCutAndTrimmed_data();
    void portraitNamesAreCutAndTrimmed();
    void filesFollowTheModeAtTheClick();
    void nameModeReadsTheFirst1000RowsOfItsFile();
    void otherModesReadAoAndKsWhole();
    void blankEntryShowsTheLastRowWithoutName();
};

void TestHitDisplay::clickShowsTheHitTrimmed()
{
    FixtureFolder folder;
    folder.writeRows("ks.csv", { person(" カエサル ", { { giri, " ΚΑΙΣΑΡ " }, { betu, " 独裁者 " },
                                                      { kani1, " 独裁官 " }, { setu, " 英雄 " },
                                                      { gazo, " caesar " } }) });
    folder.writePortrait("caesar", Qt::blue);
    FormDriver form;
    form.search("2", "独裁");
    form.typeQuery("残る?");
    form.clickName("List2", 0);
    QCOMPARE(form.text("namae"), "カエサル");
    QCOMPARE(form.text("giri"), "ΚΑΙΣΑΡ");
    QCOMPARE(form.text("betu"), "独裁者");
    QCOMPARE(form.text("kani1"), "独裁官");
    QCOMPARE(form.text("setu"), "英雄");
    QCOMPARE(form.text("gazo"), "ga\\caesar.jpg");
    QVERIFY(nearColour(form.portraitColour(), Qt::blue));
    QVERIFY(form.text("kensaku").isEmpty());
    QCOMPARE(form.names("List2"), QStringList { " カエサル " });
}

void TestHitDisplay::laterFileWinsAndKeepsAnEarlierPicture()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { eigo, "ao" }, { syu, "サラミス" },
                                                    { gazo, "ajax" } }) });
    folder.writeRows("mw.csv", { person("アイアス", { { eigo, "mw" }, { syu, "ロクリス" } }) });
    folder.writePortrait("ajax", Qt::red);
    FormDriver form;
    form.search("3", "サラミス");
    QCOMPARE(form.names("List2"), QStringList { "アイアス" });
    form.clickName("List2", 0);
    QCOMPARE(form.text("eigo"), "mw");
    QCOMPARE(form.text("syu"), "ロクリス");
    QVERIFY(nearColour(form.portraitColour(), Qt::red));
}

void TestHitDisplay::portraitNamesAreCutAndTrimmed_data()
{
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QString>("gazoShown");
    QTest::addColumn<bool>("loaded");

    const QString thirty = "abcdefghijklmnopqrstuvwxyz1234";
    QTest::newRow("longer than 30: the first 30 go into the path")
            << thirty + "56789" << "ga\\" + thirty + ".jpg" << true;
    QTest::newRow("the cut comes before the trim") << " " + thirty << "ga\\" + thirty.left(29) + ".jpg"
                                                   << false;
    QTest::newRow("two characters in spaces load nothing") << "  ab  " << "ab" << false;
    QTest::newRow("climbing out of ga is not loaded") << "..\\abc" << "ga\\..\\abc.jpg" << false;
}

void TestHitDisplay::portraitNamesAreCutAndTrimmed()
{
    QFETCH(QString, imageName);
    QFETCH(QString, gazoShown);
    QFETCH(bool, loaded);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { kani1, "王" }, { gazo, imageName } }) });
    folder.writePortrait("abcdefghijklmnopqrstuvwxyz1234", Qt::green);
    folder.writePortrait("ab", Qt::green);
    folder.writePortrait("../abc", Qt::green);
    FormDriver form;
    form.search("2", "王");
    form.clickName("List2", 0);
    QCOMPARE(form.text("gazo"), gazoShown);
    QCOMPARE(nearColour(form.portraitColour(), Qt::green), loaded);
}

void TestHitDisplay::filesFollowTheModeAtTheClick()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { eigo, "Aias" } }) });
    folder.writeRows("ks.csv", { person("カエサル", { { eigo, "Caesar" }, { kani1, "独裁官" } }) });
    FormDriver form;
    form.search("2", "独裁官");
    form.choose("mnunamae");
    form.clickName("List2", 0);
    QVERIFY(form.text("namae").isEmpty());
    QVERIFY(form.text("eigo").isEmpty());

    form.choose("mnugoku");
    form.clickName("List2", 0); // the entry already selected acts again
    QCOMPARE(form.text("eigo"), "Caesar");
}

void TestHitDisplay::nameModeReadsTheFirst1000RowsOfItsFile()
{
    FixtureFolder folder;
    QList<QStringList> rows = numberedRows(1001, [](int i) { return "イ" + QString::number(i); });
    rows[4] = person("アテナ", { { eigo, "row 5" } });
    rows[999] = person("アテナ", { { eigo, "row 1000" } });
    rows[1000] = person("アテナ", { { eigo, "row 1001" } });
    folder.writeRows("ao.csv", rows);
    FormDriver form;
    form.search("1", "アテ");
    QCOMPARE(form.names("List2"), QStringList { "アテナ" });
    form.clickName("List2", 0);
    QCOMPARE(form.text("eigo"), "row 1000");
}

void TestHitDisplay::otherModesReadAoAndKsWhole()
{
    FixtureFolder folder;
    QList<QStringList> rows = numberedRows(1500, [](int i) { return "イ" + QString::number(i); });
    rows[1499] = person("アテナ", { { eigo, "row 1500" }, { kani1, "女神" } });
    folder.writeRows("ao.csv", rows);
    FormDriver form;
    form.search("2", "女神");
    form.clickName("List2", 0);
    QCOMPARE(form.text("eigo"), "row 1500");
}

void TestHitDisplay::blankEntryShowsTheLastRowWithoutName()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person(" ", { { eigo, "blank" }, { kani1, "王" } }),
                                 person("　", { { eigo, "ideographic" } }),
                                 person("アイアス", { { eigo, "Aias" } }) });
    FormDriver form;
    form.search("2", "王");
    QCOMPARE(form.names("List2"), QStringList { " " });
    form.clickName("List2", 0);
    QCOMPARE(form.text("eigo"), "ideographic");
}

QTEST_MAIN(TestHitDisplay)
#include "tst_hitdisplay.moc"
