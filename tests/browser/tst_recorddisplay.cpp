#include "colours.h"
#include "fixturefolder.h"
#include "formdriver.h"
#include "peakmemory.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using taldoreth::Field;

namespace {

// Every field distinct, so that a box showing the wrong field is caught.
QStringList fullPerson(const QString &name, const QString &imageName)
{
    return { name, "ΣΩΚΡΑΤΗΣ", "Socrates", "別名", "前470年", "前399年", "アテナイ",
             "アッティカ", "ソプロニスコスの子", "師", "重装歩兵", "評議員", "議長",
             "哲学者, 問答で知られる", "『なし』", "プラトン『弁明』", imageName };
}

const QStringList boxes = { "namae", "giri",  "eigo",  "betu",  "seinen", "botunen",
                            "syu",   "syu2",  "ketuen", "kankei", "kani1", "kani2",
                            "kani3", "setu",  "saku",  "syutten" };

} // namespace

class TestRecordDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickShowsEveryFieldInItsBoxAndThePortrait();
    void laterRowOfTheSameNameStays();
    void laterRowWithoutPictureKeepsTheEarlierPicture();
    void imageNames_data();
    void imageNames();
    void namesMatchTrimmedButOtherwiseExactly();
    void onlyTheFirst1001RowsAreRead();
    void fileGoneSinceListingGivesEmptyDisplay();
    void clickEmptiesTheSearchBox();
    void keyboardMovesShowTheNextPerson();
    void hugeNameIsShownCutAndStillFindsItsRow();
    void otherHandlerRunsDuringTheYield();
    void closingDuringTheYieldEndsTheClickQuietly();
    void cameraSizedPortraitShows();
};

void TestRecordDisplay::clickShowsEveryFieldInItsBoxAndThePortrait()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アルキビアデス"), fullPerson(" ア ソクラテス ", "soc") });
    folder.writePortrait("soc", Qt::blue);
    FormDriver form;
    form.clickName("List1", 1);
    const QStringList expected = fullPerson(" ア ソクラテス ", "soc");
    for (int field = 0; field < boxes.size(); ++field)
        QCOMPARE(form.text(boxes[field]), expected[field]);
    QCOMPARE(form.text("gazo"), "ga\\soc.jpg");
    QVERIFY(nearColour(form.portraitColour(), Qt::blue));
    QVERIFY(form.text("kyounen").isEmpty());
}

void TestRecordDisplay::laterRowOfTheSameNameStays()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv",
        { person("アポロン", { { Field::eigo, "first" }, { Field::gazo, "one" } }),
            person("アポロン", { { Field::eigo, "second" }, { Field::gazo, "two" } }) });
    folder.writePortrait("one", Qt::red);
    folder.writePortrait("two", Qt::green);
    FormDriver form;
    form.clickName("List1", 0);
    QCOMPARE(form.text("eigo"), "second");
    QVERIFY(nearColour(form.portraitColour(), Qt::green));
}

void TestRecordDisplay::laterRowWithoutPictureKeepsTheEarlierPicture()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv",
        { person("アポロン", { { Field::eigo, "first" }, { Field::gazo, "one" } }),
            person("アポロン", { { Field::eigo, "second" }, { Field::gazo, "missing" } }),
            person("アポロン", { { Field::eigo, "third" }, { Field::gazo, "corrupt" } }) });
    folder.writePortrait("one", Qt::red);
    folder.writeBytes("ga/corrupt.jpg", QByteArray("\xFF\xD8\xFF\xE0 not really", 15));
    FormDriver form;
    form.clickName("List1", 0);
    QCOMPARE(form.text("eigo"), "third");
    QCOMPARE(form.text("gazo"), "ga\\corrupt.jpg");
    QVERIFY(nearColour(form.portraitColour(), Qt::red));
}

void TestRecordDisplay::imageNames_data()
{
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QString>("portraitFile"); // a file written in red, or none
    QTest::addColumn<QString>("gazo");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("two characters load nothing") << "ab" << "ab" << "ab" << false;
    QTest::newRow("three characters load") << "abc" << "abc" << "ga\\abc.jpg" << true;
    QTest::newRow("the extension is always added") << "abc.jpg" << "abc.jpg"
                                                   << "ga\\abc.jpg.jpg" << true;
    QTest::newRow("backslash leads into a folder inside ga")
            << "greek\\abc" << "greek/abc" << "ga\\greek\\abc.jpg" << true;
    QTest::newRow("name of Japanese characters") << "ソクラテス" << "ソクラテス"
                                                 << "ga\\ソクラテス.jpg" << true;
    QTest::newRow("a name that climbs out of ga is not loaded")
            << "..\\outside" << "" << "ga\\..\\outside.jpg" << false;
    QTest::newRow("a name that climbs with slashes is not loaded")
            << "../outside" << "" << "ga\\../outside.jpg" << false;
}

void TestRecordDisplay::imageNames()
{
    QFETCH(QString, imageName);
    QFETCH(QString, portraitFile);
    QFETCH(QString, gazo);
    QFETCH(bool, loaded);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { Field::gazo, imageName } }) });
    if (!portraitFile.isEmpty())
        folder.writePortrait(portraitFile, Qt::red);
    // A picture where the climbing names lead: it must never be shown.
    folder.writePortrait("../outside", Qt::green);
    FormDriver form;
    form.clickName("List1", 0);
    QCOMPARE(form.text("gazo"), gazo);
    QCOMPARE(nearColour(form.portraitColour(), Qt::red), loaded);
    QVERIFY(!nearColour(form.portraitColour(), Qt::green));
}

void TestRecordDisplay::namesMatchTrimmedButOtherwiseExactly()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv",
        { person("アイアス", { { Field::eigo, "plain" } }),
            person("  アイアス ", { { Field::eigo, "spaced" } }),
            person("あいあす", { { Field::eigo, "hiragana" } }),
            person("ｱｲｱｽ", { { Field::eigo, "half-width" } }),
            person("アイアス", { { Field::eigo, "last" } }) });
    FormDriver form;
    form.clickName("List1", 1);
    QCOMPARE(form.text("eigo"), "last");
    form.clickName("List1", 2);
    QCOMPARE(form.text("eigo"), "hiragana");
    form.clickName("List1", 3);
    QCOMPARE(form.text("eigo"), "half-width");
}

void TestRecordDisplay::onlyTheFirst1001RowsAreRead()
{
    FixtureFolder folder;
    QList<QStringList> rows = numberedRows(1500, [](int i) { return "ア" + QString::number(i); });
    rows[1000] = person("アテナ", { { Field::eigo, "row 1001" } });
    rows[1001] = person("アポロン", { { Field::eigo, "row 1002" } });
    rows[1499] = person("アテナ", { { Field::eigo, "row 1500" } });
    folder.writeRows("ao.csv", rows);
    FormDriver form;
    form.clickName("List1", 1000);
    QCOMPARE(form.text("eigo"), "row 1001");
    form.clickName("List1", 1001);
    QCOMPARE(form.text("namae"), QString());
}

void TestRecordDisplay::fileGoneSinceListingGivesEmptyDisplay()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { Field::gazo, "red" } }) });
    folder.writePortrait("red", Qt::red);
    FormDriver form;
    QFile::remove(folder.filePath("ao.csv"));
    form.clickName("List1", 0);
    QVERIFY(form.text("namae").isEmpty());
    QVERIFY(!form.portraitColour().isValid());
}

void TestRecordDisplay::clickEmptiesTheSearchBox()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス") });
    FormDriver form;
    form.typeQuery("カ");
    form.clickName("List1", 0);
    QCOMPARE(form.text("namae"), "アイアス");
    QVERIFY(form.text("kensaku").isEmpty());
}

void TestRecordDisplay::keyboardMovesShowTheNextPerson()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス"), person("アキレウス") });
    FormDriver form;
    form.clickName("List1", 0);
    QTest::keyClick(form.control("List1"), Qt::Key_Down);
    QCOMPARE(form.text("namae"), "アキレウス");
}

void TestRecordDisplay::hugeNameIsShownCutAndStillFindsItsRow()
{
    // A list that had to lay out a name of megabytes would freeze the window.
    FixtureFolder folder;
    const QString huge = "ア" + QString(2'000'000, u'x');
    folder.writeRows("ao.csv", { person(huge, { { Field::eigo, "found" } }), person("アイアス") });
    FormDriver form;
    QCOMPARE(form.names("List1"), (QStringList { huge, "アイアス" }));
    auto *list = qobject_cast<QListView *>(form.control("List1"));
    QCOMPARE(list->model()->index(0, 0).data().toString().size(), 1000);
    form.clickName("List1", 0);
    QCOMPARE(form.text("eigo"), "found");
    QVERIFY(form.text("namae").startsWith("アxxx"));
}

void TestRecordDisplay::otherHandlerRunsDuringTheYield()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { Field::eigo, "Aias" } }) });
    folder.writeRows("ks.csv", { person("カエサル") });
    FormDriver form;
    // A press of カサ already waiting when the click yields runs inside the click; the click
    // then goes on with the file and selection that the press left.
    QMetaObject::invokeMethod(form.control("Command3"), "click", Qt::QueuedConnection);
    form.clickName("List1", 0);
    QCOMPARE(form.window().fname(), "ks.csv");
    QCOMPARE(form.names("List1"), QStringList { "カエサル" });
    QVERIFY(form.text("eigo").isEmpty());
}

void TestRecordDisplay::closingDuringTheYieldEndsTheClickQuietly()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { Field::eigo, "Aias" } }) });
    FormDriver form;
    QMetaObject::invokeMethod(&form.window(), "close", Qt::QueuedConnection);
    form.clickName("List1", 0);
    QVERIFY(!form.window().isVisible());
    QVERIFY(form.text("eigo").isEmpty());
    QCOMPARE(folder.readBytes("settei.txt"), QByteArray("0\r\n"));
}

void TestRecordDisplay::cameraSizedPortraitShows()
{
    // An ordinary photo of a bust: decoded whole it would take 96 MB.
    QByteArray jpeg;
    {
        QImage photo(6000, 4000, QImage::Format_Indexed8);
        photo.setColorTable({ QColor(Qt::red).rgb() });
        photo.fill(0);
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(photo.save(&buffer, "JPEG", 90));
    }
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { Field::gazo, "photo" } }) });
    QDir(folder.path()).mkpath("ga");
    folder.writeBytes("ga/photo.jpg", jpeg);
    FormDriver form;
    const qint64 peakBefore = peakMemoryKilobytes();

    form.clickName("List1", 0);
    QVERIFY(nearColour(form.portraitColour(), Qt::red));
    const qint64 growth = peakMemoryKilobytes() - peakBefore;
    qInfo("peak memory grew by %lld kB while showing a 6000 x 4000 portrait", growth);
    QVERIFY2(growth < 16 * 1024, qPrintable(QString::number(growth)));
}

QTEST_MAIN(TestRecordDisplay)
#include "tst_recorddisplay.moc"
