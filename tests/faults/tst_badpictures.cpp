#include "colours.h"
#include "fixturefolder.h"
#include "formdriver.h"
#include "peakmemory.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <QtEndian>

using taldoreth::Field;

namespace {

using enum taldoreth::Field;

QByteArray jpegOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 90))
        qFatal("cannot encode a JPEG");
    return bytes;
}

// Large and varied enough that half of the file ends inside the picture data, past the
// headers: a cut there is what a broken download leaves.
QByteArray realJpeg()
{
    QImage image(96, 96, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 + x, 200 - y, (x * y) % 256));
    }
    return jpegOf(image);
}

qsizetype markerOffset(const QByteArray &jpeg, uchar marker)
{
    const qsizetype offset = jpeg.indexOf(QByteArray("\xFF", 1) + char(marker));
    if (offset < 0)
        qFatal("marker missing from the encoded JPEG");
    return offset;
}

// A real JPEG whose frame header claims another size; the picture data stays that of the
// small original.
QByteArray jpegClaiming(quint16 width, quint16 height)
{
    QByteArray jpeg = realJpeg();
    const qsizetype frame = markerOffset(jpeg, 0xC0); // baseline frame, as Qt writes it
    qToBigEndian(height, jpeg.data() + frame + 5);
    qToBigEndian(width, jpeg.data() + frame + 7);
    return jpeg;
}

// A real JPEG whose picture data, after the start of the scan, is overwritten with bytes that
// are no valid Huffman codes.
QByteArray jpegWithScrambledData()
{
    QByteArray jpeg = realJpeg();
    const qsizetype scan = markerOffset(jpeg, 0xDA);
    for (qsizetype i = scan + 20; i < jpeg.size() - 2; ++i)
        jpeg[i] = char(0xFE);
    return jpeg;
}

// A real JPEG whose Huffman table is nonsense: a count of codes far beyond what fits.
QByteArray jpegWithBrokenHuffmanTable()
{
    QByteArray jpeg = realJpeg();
    const qsizetype table = markerOffset(jpeg, 0xC4);
    for (int i = 0; i < 16; ++i)
        jpeg[table + 5 + i] = char(0xFF);
    return jpeg;
}

quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk(4, Qt::Uninitialized);
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray body = type + data;
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian(crc32(body), crc.data());
    return chunk + body + crc;
}

// A well-formed PNG header with correct checksums, so that a decoder believes the size, and a
// few bytes of picture data.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header)
            + pngChunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4))
            + pngChunk("IEND", {});
}

QByteArray gifClaiming(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a");
    gif += char(width & 0xFF);
    gif += char(width >> 8);
    gif += char(height & 0xFF);
    gif += char(height >> 8);
    gif += QByteArray("\x80\x00\x00", 3);               // a global table of two colours
    gif += QByteArray("\xFF\x00\x00\x00\x00\x00", 6);
    gif += QByteArray("\x2C\x00\x00\x00\x00", 5);       // an image descriptor ...
    gif += char(width & 0xFF);
    gif += char(width >> 8);
    gif += char(height & 0xFF);
    gif += char(height >> 8);
    gif += QByteArray("\x00\x02\x02\x44\x01\x00\x3B", 7); // ... with almost no data
    return gif;
}

QByteArray bmpClaiming(qint32 width, qint32 height)
{
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian(quint32(54 + 16), bmp.data() + 2);
    qToLittleEndian(quint32(54), bmp.data() + 10);
    qToLittleEndian(quint32(40), bmp.data() + 14);
    qToLittleEndian(width, bmp.data() + 18);
    qToLittleEndian(height, bmp.data() + 22);
    qToLittleEndian(quint16(1), bmp.data() + 26);
    qToLittleEndian(quint16(24), bmp.data() + 28);
    return bmp + QByteArray(16, '\x7F');
}

void writePicture(const QString &path, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "JPEG", 100))
        qFatal("cannot write a picture");
}

} // namespace

class TestBadPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badPictureKeepsTheEarlierPortrait_data();
    void badPictureKeepsTheEarlierPortrait();
    void namesLeavingTheFolderShowNothing_data();
    void namesLeavingTheFolderShowNothing();
};

void TestBadPictures::badPictureKeepsTheEarlierPortrait_data()
{
    QTest::addColumn<QByteArray>("picture"); // written as ga/bad.jpg; empty: a folder instead

    // Every row is a file that the reader must refuse. A picture that claims a huge size must
    // be refused before its pixels are allocated; an allocation of gigabytes would show as
    // the process's peak memory, which is checked below.
    const QByteArray real = realJpeg();
    QTest::newRow("zero bytes") << QByteArray("", 0);
    QTest::newRow("text, not a picture")
            << QByteArray("これは絵ではありません。\r\nnot a picture\r\n");
    QTest::newRow("JPEG start followed by junk") << QByteArray("\xFF\xD8\xFF\xE0 junk", 9);
    QTest::newRow("JPEG with a broken Huffman table") << jpegWithBrokenHuffmanTable();
    QTest::newRow("JPEG cut off after its headers") << real.left(markerOffset(real, 0xDA));
    QTest::newRow("first half of a real JPEG") << real.left(real.size() / 2);
    QTest::newRow("JPEG with scrambled picture data") << jpegWithScrambledData();
    // More than the reader's limit, less than Qt's own: only the reader's limit refuses it.
    QTest::newRow("JPEG claiming 7000 x 7000") << jpegClaiming(7000, 7000);
    QTest::newRow("JPEG claiming 60000 x 60000") << jpegClaiming(60000, 60000);
    QTest::newRow("JPEG claiming 65535 x 65535") << jpegClaiming(65535, 65535);
    QTest::newRow("JPEG claiming 0 x 0") << jpegClaiming(0, 0);
    QTest::newRow("PNG claiming 60000 x 60000") << pngClaiming(60000, 60000);
    QTest::newRow("PNG claiming 2^31-1 x 1") << pngClaiming(0x7FFFFFFF, 1);
    QTest::newRow("GIF claiming 65535 x 65535") << gifClaiming(65535, 65535);
    QTest::newRow("BMP claiming 60000 x 60000") << bmpClaiming(60000, 60000);
    QTest::newRow("BMP claiming a negative width") << bmpClaiming(-60000, 60000);
    QTest::newRow("PPM claiming 60000 x 60000") << QByteArray("P6\n60000 60000\n255\n\x01\x02");
    QTest::newRow("XPM claiming 60000 x 60000")
            << QByteArray("/* XPM */\nstatic const char *x[] = {\n\"60000 60000 1 1\",\n"
                          "\"a c #00FF00\",\n\"aaaa\"\n};\n");
    QTest::newRow("XBM claiming 60000 x 60000")
            << QByteArray("#define x_width 60000\n#define x_height 60000\n"
                          "static char x_bits[] = { 0xFF, 0x00 };\n");
    QTest::newRow("a folder named like the picture") << QByteArray();
}

void TestBadPictures::badPictureKeepsTheEarlierPortrait()
{
    QFETCH(QByteArray, picture);
    FixtureFolder folder;
    // Two rows of one name: the first shows a good portrait, the second names the bad one.
    folder.writeRows("ao.csv",
                     { person("アイアス", { { eigo, "first" }, { kani1, "王" }, { gazo, "good" } }),
                       person("アイアス", { { eigo, "second" }, { kani1, "王" }, { gazo, "bad" } }) });
    folder.writePortrait("good", Qt::red);
    if (picture.isNull())
        QVERIFY(QDir(folder.path()).mkpath("ga/bad.jpg"));
    else
        folder.writeBytes("ga/bad.jpg", picture);
    QCOMPARE(QFileInfo(folder.filePath("ga/bad.jpg")).isDir(), picture.isNull());
    FormDriver form;
    const qint64 peakBefore = peakMemoryKilobytes();

    form.clickName("List1", 0);
    QCOMPARE(form.text("namae"), "アイアス");
    QCOMPARE(form.text("eigo"), "second");
    QCOMPARE(form.text("gazo"), "ga\\bad.jpg");
    QVERIFY(nearColour(form.portraitColour(), Qt::red));

    // A search hit takes the other way to the picture, with the name trimmed.
    form.search("2", "王");
    QCOMPARE(form.names("List2"), (QStringList { "アイアス", "アイアス" }));
    form.clickName("List2", 1);
    QCOMPARE(form.text("eigo"), "second");
    QCOMPARE(form.text("gazo"), "ga\\bad.jpg");
    QVERIFY(nearColour(form.portraitColour(), Qt::red));

    QVERIFY(form.messages().isEmpty());
    // Far below what any of the claimed sizes would take, far above what the reading needs.
    const qint64 growthLimitKilobytes = 64 * 1024;
    QVERIFY2(peakMemoryKilobytes() - peakBefore < growthLimitKilobytes,
             qPrintable(QStringLiteral("peak memory grew by %1 kB")
                                .arg(peakMemoryKilobytes() - peakBefore)));
    QCOMPARE(folder.readBytes("ga/bad.jpg"), picture);
}

void TestBadPictures::namesLeavingTheFolderShowNothing_data()
{
    QTest::addColumn<QString>("imageName"); // "<abs>" stands for a path outside the folder
    QTest::addColumn<QStringList>("bait");  // pictures placed where the name would lead

    // The working directory is w/in inside the fixture, so "..\..\" from ga still lands
    // inside the fixture, where a picture waits.
    QTest::newRow("two levels up with backslashes")
            << "..\\..\\x" << QStringList { "w/x.jpg" };
    QTest::newRow("one level up with a slash") << "../x" << QStringList { "w/in/x.jpg" };
    QTest::newRow("into ga and out twice")
            << "ga\\..\\..\\x" << QStringList { "w/in/x.jpg", "w/in/ga/ga/keep" };
    QTest::newRow("down and up past ga")
            << "sub/../../x" << QStringList { "w/in/x.jpg", "w/in/ga/sub/keep" };
    QTest::newRow("up with a dot segment first") << ".\\..\\x" << QStringList { "w/in/x.jpg" };
    QTest::newRow("up with doubled separators") << "..//x" << QStringList { "w/in/x.jpg" };
    QTest::newRow("absolute path") << "<abs>" << QStringList { "elsewhere/x.jpg" };
    QTest::newRow("absolute path with backslashes")
            << "<abs\\>" << QStringList { "elsewhere/x.jpg" };
    QTest::newRow("network share") << "\\\\server\\share\\x" << QStringList {};

    // Only a Unix file system takes a colon or a device name as a plain file's name; elsewhere
    // the names are refused all the same, with no picture waiting under them.
#ifdef Q_OS_UNIX
    const auto unixOnly = [](const QStringList &bait) { return bait; };
#else
    const auto unixOnly = [](const QStringList &) { return QStringList {}; };
#endif
    QTest::newRow("drive letter")
            << "C:\\x" << unixOnly({ "w/in/ga/C:/x.jpg", "w/in/C:/x.jpg" });
    QTest::newRow("drive-relative path") << "C:x" << unixOnly({ "w/in/ga/C:x.jpg" });
    // Windows opens a device for these, in any folder and with any extension.
    QTest::newRow("device NUL") << "NUL" << unixOnly({ "w/in/ga/NUL.jpg" });
    QTest::newRow("device in lower case") << "con" << unixOnly({ "w/in/ga/con.jpg" });
    QTest::newRow("device with an extension")
            << "Com1.old" << unixOnly({ "w/in/ga/Com1.old.jpg" });
    QTest::newRow("device with blanks before the dot")
            << "PRN .old" << unixOnly({ "w/in/ga/PRN .old.jpg" });
    QTest::newRow("device in a folder") << "sub\\lpt9" << unixOnly({ "w/in/ga/sub/lpt9.jpg" });
    QTest::newRow("device as a folder") << "Aux/x" << unixOnly({ "w/in/ga/Aux/x.jpg" });
}

void TestBadPictures::namesLeavingTheFolderShowNothing()
{
    QFETCH(QString, imageName);
    QFETCH(QStringList, bait);
    FixtureFolder folder;
    const QString absolute = folder.filePath("elsewhere/x");
    if (imageName == "<abs>")
        imageName = absolute;
    else if (imageName == "<abs\\>")
        imageName = QString(absolute).replace(u'/', u'\\');
    QDir(folder.path()).mkpath("w/in/ga");
    for (const QString &place : bait) {
        // "keep" only makes a folder exist, so that a path through it could be followed.
        if (place.endsWith("/keep"))
            QDir(folder.path()).mkpath(QFileInfo(place).path());
        else
            writePicture(folder.filePath(place), Qt::green);
    }
    folder.writeRows("w/in/ao.csv",
                     { person("アイアス", { { eigo, "first" }, { kani1, "王" }, { gazo, "good" } }),
                       person("アイアス", { { eigo, "second" }, { kani1, "王" },
                                           { gazo, imageName } }) });
    writePicture(folder.filePath("w/in/ga/good.jpg"), Qt::red);
    QVERIFY(QDir::setCurrent(folder.filePath("w/in")));
    FormDriver form;

    form.clickName("List1", 0);
    QCOMPARE(form.text("eigo"), "second");
    QCOMPARE(form.text("gazo"), "ga\\" + imageName + ".jpg");
    QVERIFY(nearColour(form.portraitColour(), Qt::red));

    form.search("2", "王");
    form.clickName("List2", 0);
    QCOMPARE(form.text("eigo"), "second");
    QVERIFY(nearColour(form.portraitColour(), Qt::red));
}

QTEST_MAIN(TestBadPictures)
#include "tst_badpictures.moc"
