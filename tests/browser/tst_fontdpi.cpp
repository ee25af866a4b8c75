#include "fixturefolder.h"
#include "formdriver.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

// macOS reports 72 logical dots per inch where Windows and Linux report 96. The layout is
// pixel-exact, so the text must keep its size in pixels: this test runs at 72.
class TestFontDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theScreenReports72Dpi();
    void textKeepsItsPixelSize_data();
    void textKeepsItsPixelSize();
};

void TestFontDpi::theScreenReports72Dpi()
{
    // A font sized in points shrinks here, so the setting took hold.
    QFont twelvePoints;
    twelvePoints.setPointSize(12);
    QCOMPARE(QFontInfo(twelvePoints).pixelSize(), 12);
}

void TestFontDpi::textKeepsItsPixelSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels"); // the layout's points at 96 dots per inch

    QTest::newRow("namae, 14.25 pt") << "namae" << 19;
    QTest::newRow("betu, 12 pt") << "betu" << 16;
    QTest::newRow("giri, 11.25 pt") << "giri" << 15;
    QTest::newRow("seinen, 9.75 pt") << "seinen" << 13;
    QTest::newRow("setu, 9.75 pt") << "setu" << 13;
    QTest::newRow("kensaku, 9.75 pt") << "kensaku" << 13;
    QTest::newRow("List1, 9 pt") << "List1" << 12;
    QTest::newRow("label1_0, 11.25 pt") << "label1_0" << 15;
    QTest::newRow("lblken, 9 pt") << "lblken" << 12;
    QTest::newRow("Command2, 11.25 pt") << "Command2" << 15;
    QTest::newRow("Command12, 12 pt") << "Command12" << 16;
}

void TestFontDpi::textKeepsItsPixelSize()
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    FixtureFolder folder;
    FormDriver form;
    QCOMPARE(QFontInfo(form.control(name)->font()).pixelSize(), pixels);
}

int main(int argc, char *argv[])
{
    // Before QApplication, which reads it once.
    qputenv("QT_FONT_DPI", "72");
    QApplication application(argc, argv);
    TestFontDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontdpi.moc"
