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
    void encodesInWindowsPreferredForm_data();
    void encodesInWindowsPreferredForm();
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
    QTest::newRow("user-defined area") << QByteArray("\xF0\x40\xF9\xFC")
                                       << QStringLiteral("\uE000\uE757");
    QTest::newRow("unassigned pair is one replacement")
            << QByteArray("\x85\x40x") << replacement + u'x';
    QTest::newRow("unassigned pair of two lead bytes takes both")
            << QByteArray("\x85\x85\x40") << replacement + u'@';
    QTest::newRow("lead byte before DEL keeps DEL")
            << QByteArray("\x81\x7F") << replacement + QChar(0x7F);
    QTest::newRow("lead byte before an undefined byte")
            << QByteArray("\x81\xFDx") << replacement + replacement + u'x';
    QTest::newRow("lead byte before a lead byte that cannot be its trail")
            << QByteArray("\x9F\xFD\x82\xA0") << replacement + replacement + QStringLiteral("あ");
}

void TestCp932::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeCp932(bytes), text);
    // Appending decodes alike after text already there, ASCII or not, shared or not.
    for (const QString &before : { QString(), QStringLiteral("ab"), QString(u'前') }) {
        QString appended = before;
        appendCp932(bytes, appended);
        QCOMPARE(appended, before + text);
    }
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

void TestCp932::encodesInWindowsPreferredForm_data()
{
    // Where several byte forms decode to one character, the one Windows writes.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("backslash and tilde") << QStringLiteral("\\~") << QByteArray("\x5C\x7E");
    QTest::newRow("control codes") << QStringLiteral("\u001A\u001C\u007F")
                                   << QByteArray("\x1A\x1C\x7F");
    QTest::newRow("full-width tilde") << QStringLiteral("\uFF5E") << QByteArray("\x81\x60");
    QTest::newRow("not sign: JIS row, not NEC or IBM")
            << QStringLiteral("\uFFE2") << QByteArray("\x81\xCA");
    QTest::newRow("because: JIS row, not NEC row 13")
            << QStringLiteral("\u2235") << QByteArray("\x81\xE6");
    QTest::newRow("roman one: NEC row 13, not IBM") << QStringLiteral("Ⅰ") << QByteArray("\x87\x54");
    QTest::newRow("small roman one: IBM, not NEC-selected")
            << QStringLiteral("ⅰ") << QByteArray("\xFA\x40");
    QTest::newRow("IBM kanji, not NEC-selected")
            << QStringLiteral("\u7E8A") << QByteArray("\xFA\x5C");
    QTest::newRow("user-defined area") << QStringLiteral("\uE000") << QByteArray("\xF0\x40");
}

void TestCp932::encodesInWindowsPreferredForm()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeCp932(text), std::optional<QByteArray>(bytes));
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
    QTest::newRow("a character without any form before an earlier invisible one")
            << QStringLiteral("ア\u200Bイ\u00E9") << qsizetype(3) << uint(0xE9);
    QTest::newRow("lone surrogate") << QStringLiteral("ア") + QChar(0xDE00) << qsizetype(1)
                                    << uint(0xDE00);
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
