#include "browser/backdrop.h"
#include "browser/settingsfile.h"
#include "fixturefolder.h"
#include "formdriver.h"

#include <QDir>
#include <QTest>

using namespace taldoreth;

namespace {

int backgroundNumber(FormDriver &form)
{
    return form.window().findChild<Backdrop *>()->colourNumber();
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void colourIsRestoredAndWrittenBack_data();
    void colourIsRestoredAndWrittenBack();
    void closeBoxWritesLikeTheMenu();
    void redShowsOnlyWherePictureEnds();
    void unwritableSettingsStillClose();
};

void TestSettings::parse_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("colour"); // -1: no colour

    QTest::newRow("black") << QByteArray("0\r\n") << 0;
    QTest::newRow("red") << QByteArray("255\r\n") << 255;
    QTest::newRow("no line end") << QByteArray("65280") << 65280;
    QTest::newRow("white, the largest") << QByteArray("16777215\r\n") << 0xFFFFFF;
    QTest::newRow("blanks around the number") << QByteArray(" 255 \r\n") << 255;
    QTest::newRow("plus sign") << QByteArray("+255") << 255;
    QTest::newRow("only the first item counts") << QByteArray("255,999\r\n") << 255;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("a word") << QByteArray("red\r\n") << -1;
    QTest::newRow("number then text") << QByteArray("12ab") << -1;
    QTest::newRow("negative") << QByteArray("-1\r\n") << -1;
    QTest::newRow("beyond white") << QByteArray("16777216") << -1;
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999999") << -1;
    QTest::newRow("binary") << QByteArray("\x00\xFF\x12", 3) << -1;
    QTest::newRow("hexadecimal") << QByteArray("&HFF") << -1;
    QTest::newRow("fraction") << QByteArray("2.5") << -1;
}

void TestSettings::parse()
{
    QFETCH(QByteArray, content);
    QFETCH(int, colour);
    QCOMPARE(parseColourSetting(content).value_or(-1), colour);
}

void TestSettings::colourIsRestoredAndWrittenBack_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("first run, no file") << QByteArray() << 0 << QByteArray("0\r\n");
    QTest::newRow("red is kept") << QByteArray("255\r\n") << 255 << QByteArray("255\r\n");
    QTest::newRow("a word gives black") << QByteArray("word\r\n") << 0 << QByteArray("0\r\n");
    QTest::newRow("out of range gives black") << QByteArray("-16777216\r\n") << 0
                                              << QByteArray("0\r\n");
}

void TestSettings::colourIsRestoredAndWrittenBack()
{
    QFETCH(QByteArray, before);
    QFETCH(int, colour);
    QFETCH(QByteArray, after);
    FixtureFolder folder;
    if (!before.isEmpty())
        folder.writeBytes("settei.txt", before);
    FormDriver form;
    QCOMPARE(backgroundNumber(form), colour);
    form.choose("mnuend");
    QVERIFY(!form.window().isVisible());
    QCOMPARE(folder.readBytes("settei.txt"), after);
}

void TestSettings::closeBoxWritesLikeTheMenu()
{
    FixtureFolder folder;
    folder.writeBytes("settei.txt", "65535\r\n");
    FormDriver form;
    QFile::remove(folder.filePath("settei.txt"));
    form.window().close();
    QCOMPARE(folder.readBytes("settei.txt"), QByteArray("65535\r\n"));
}

void TestSettings::redShowsOnlyWherePictureEnds()
{
    FixtureFolder folder;
    folder.writeBytes("settei.txt", "255\r\n");
    FormDriver form;
    Backdrop *backdrop = form.window().findChild<Backdrop *>();
    // Render the client area alone: the picture covers it all, so no red shows at 96 dpi.
    const QImage shown = backdrop->grab().toImage();
    QVERIFY(shown.pixelColor(shown.width() - 1, shown.height() - 1) != QColor(Qt::red));
    QCOMPARE(backdrop->colour(), QColor(Qt::red));
}

void TestSettings::unwritableSettingsStillClose()
{
    // A folder in the file's place cannot be replaced by a file: nothing is saved, nothing
    // breaks, and the folder is untouched.
    FixtureFolder folder;
    QDir(folder.path()).mkdir("settei.txt");
    FormDriver form;
    QCOMPARE(backgroundNumber(form), 0);
    form.choose("mnuend");
    QVERIFY(!form.window().isVisible());
    QVERIFY(QFileInfo(folder.filePath("settei.txt")).isDir());
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
