#include "person_data/cp932.h"

#include <QTest>

using namespace taldoreth;

class TestCp932 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodes_data();
    void decodes();
    void asciiShortcutAgreesWithConverter();
    void encodesBackWhatItDecodes();
    void refusesCharactersOutsideTheCodePage_data();
    void refusesCharactersOutsideTheCodePage();
};

void TestCp932::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Caesar, 100") << QStringLiteral("Caesar, 100");
    QTest::newRow("backslash stays a backslash") << QByteArray("ga\\x") << QStringLiteral("ga\\x");
    QTest::newRow("katakana") << QByteArray("\x83\x41\x83\x8A\x83\x58") << QStringLiteral("アリス");
    QTest::newRow("hiragana") << QByteArray("\x82\xA0") << QStringLiteral("あ");
    QTest::newRow("half-width katakana") << QByteArray("\xB1") << QStringLiteral("ｱ");
    QTest::newRow("greek capitals") << QByteArray("\x83\x9F\x83\xA0") << QStringLiteral("ΑΒ");
    QTest::newRow("0x8160 is the full-width tilde") << QByteArray("\x81\x60")
                                                     << QStringLiteral("\uFF5E");
    QTest::newRow("NEC circled one") << QByteArray("\x87\x40") << QStringLiteral("①");
    QTest::newRow("NEC roman three") << QByteArray("\x87\x56") << QStringLiteral("Ⅲ");
    QTest::newRow("IBM extension kanji") << QByteArray("\xFB\xFC") << QStringLiteral("髙");
    QTest::newRow("NEC-selected IBM extension") << QByteArray("\xED\x40")
                                                << QStringLiteral("\u7E8A");
    QTest::newRow("ideographic space") << QByteArray("\x81\x40") << QStringLiteral("\u3000");

    const QString replacement(QChar(0xFFFD));
    QTest::newRow("undefined single byte 0x80") << QByteArray("a\x80z") << u'a' + replacement + u'z';
    QTest::newRow("undefined single byte 0xA0") << QByteArray("\xA0") << replacement;
    QTest::newRow("undefined single bytes 0xFD-0xFF")
            << QByteArray("\xFD\xFE\xFF") << replacement + replacement + replacement;
    QTest::newRow("lead byte cut off at the end") << QByteArray("a\x83") << u'a' + replacement;
    QTest::newRow("lead byte before a blank keeps the blank")
            << QByteArray("\x81 x") << replacement + QStringLiteral(" x");
    QTest::newRow("control codes map to themselves")
            << QByteArray("\x1A\x1C\x7F\x82\xA0") << QStringLiteral("\u001A\u001C\u007Fあ");
    QTest::newRow("NUL byte") << QByteArray("a\0b", 3) << QStringLiteral("a") + QChar(0) + u'b';
}

void TestCp932::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeCp932(bytes), text);
}

void TestCp932::asciiShortcutAgreesWithConverter()
{
    // Decoding a byte alone takes the shortcut; prefixing a two-byte character forces the
    // converter over the same byte.
    for (int byte = 0; byte < 0x80; ++byte) {
        const QByteArray alone(1, char(byte));
        const QString viaConverter = decodeCp932(QByteArray("\x82\xA0") + alone);
        QCOMPARE(viaConverter.mid(1), decodeCp932(alone));
    }
}

void TestCp932::encodesBackWhatItDecodes()
{
    const QString text = QStringLiteral("アリストテレス ΑΡΙΣΤΟΤΕΛΗΣ ①～Ⅲ髙 前384年, \"x\" \u001A\u001C\u007F");
    const std::optional<QByteArray> bytes = encodeCp932(text);
    QVERIFY(bytes);
    QCOMPARE(decodeCp932(*bytes), text);
}

void TestCp932::refusesCharactersOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<uint>("character");

    QTest::newRow("final sigma") << QStringLiteral("ΣΩΚΡΑΤΗς") << qsizetype(7) << uint(0x03C2);
    QTest::newRow("accented latin") << QStringLiteral("Caf\u00E9") << qsizetype(3) << uint(0xE9);
    QTest::newRow("zero-width space, which the converter would drop")
            << QStringLiteral("ア\u200Bイ") << qsizetype(1) << uint(0x200B);
    QTest::newRow("byte-order mark") << QStringLiteral("\uFEFFア") << qsizetype(0) << uint(0xFEFF);
    QTest::newRow("private-use character the converter maps to a look-alike")
            << QStringLiteral("No\uF86F") << qsizetype(2) << uint(0xF86F);
    QTest::newRow("emoji outside the BMP")
            << QStringLiteral("ア\U0001F600イ") << qsizetype(1) << uint(0x1F600);
}

void TestCp932::refusesCharactersOutsideTheCodePage()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(uint, character);
    Cp932EncodeError error;
    QVERIFY(!encodeCp932(text, &error));
    QCOMPARE(error.position, position);
    QCOMPARE(uint(error.character), character);
}

QTEST_GUILESS_MAIN(TestCp932)
#include "tst_cp932.moc"
