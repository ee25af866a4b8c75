// Holds the program's own code page 932 tables to ICU's windows-31j converter, which they are
// written from, over every byte sequence that can make a difference and every UTF-16 unit.

#include "person_data/cp932.h"
#include "tools/cp932table/icucp932.h"

#include <QRandomGenerator>
#include <QTest>

using namespace taldoreth;

namespace {

QString describe(const QString &text)
{
    QStringList units;
    for (QChar unit : text)
        units.append(QString::number(unit.unicode(), 16).toUpper().rightJustified(4, u'0'));
    return units.join(u' ');
}

// Empty if both decode the bytes alike, else what differs.
QString decodingDifference(const QByteArray &bytes)
{
    const QString ours = decodeCp932(bytes);
    const QString icu = icucp932::decode(bytes);
    if (ours == icu)
        return {};
    return QStringLiteral("bytes %1: table gives %2, ICU gives %3")
            .arg(QString::fromLatin1(bytes.toHex(' ').toUpper()), describe(ours), describe(icu));
}

QString encodingDifference(const QString &text)
{
    Cp932EncodeError ours;
    Cp932EncodeError icu;
    const std::optional<QByteArray> ourBytes = encodeCp932(text, &ours);
    const std::optional<QByteArray> icuBytes = icucp932::encode(text, &icu);
    if (ourBytes == icuBytes
        && (ourBytes || (ours.position == icu.position && ours.character == icu.character)))
        return {};
    const auto result = [](const std::optional<QByteArray> &bytes, const Cp932EncodeError &error) {
        return bytes ? QString::fromLatin1(bytes->toHex(' ').toUpper())
                     : QStringLiteral("refused at %1 (U+%2)")
                               .arg(error.position)
                               .arg(uint(error.character), 4, 16, QChar(u'0'));
    };
    return QStringLiteral("text %1: table gives %2, ICU gives %3")
            .arg(describe(text), result(ourBytes, ours), result(icuBytes, icu));
}

} // namespace

class TestCp932Icu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesEveryByteAsIcu();
    void decodesEveryPairAsIcu();
    void decodesLongMixedBytesAsIcu();
    void encodesEveryUnitAsIcu();
    void encodesMixedTextAsIcu_data();
    void encodesMixedTextAsIcu();
};

void TestCp932Icu::decodesEveryByteAsIcu()
{
    // Alone, a lead byte is cut off at the end of the input; after a two-byte character the
    // table decoder cannot take its ASCII shortcut.
    for (int byte = 0; byte < 256; ++byte) {
        for (const QByteArray &before : { QByteArray(), QByteArray("\x82\xA0"), QByteArray("a") }) {
            const QString difference = decodingDifference(before + char(byte));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }
}

void TestCp932Icu::decodesEveryPairAsIcu()
{
    // The byte after the pair shows whether both bytes were taken as one sequence or the second
    // began the next character: '@' is a trail byte after any lead byte.
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            const QByteArray pair = QByteArray(1, char(lead)) + char(trail);
            for (const QByteArray &bytes : { pair, pair + '@', pair + "\x82" }) {
                const QString difference = decodingDifference(bytes);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            }
        }
    }
}

void TestCp932Icu::decodesLongMixedBytesAsIcu()
{
    // Runs of any bytes, leads and trails in every order, from a fixed seed.
    QRandomGenerator random(932);
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    for (char &byte : bytes) {
        const quint32 draw = random.generate();
        byte = char(draw & 0x100 ? 0x81 + (draw & 0x7F) : draw & 0xFF);
    }
    for (qsizetype offset = 0; offset < bytes.size(); offset += 4096) {
        const QString difference = decodingDifference(bytes.mid(offset, 4096));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestCp932Icu::encodesEveryUnitAsIcu()
{
    // Every unit ICU writes bytes for, and those bytes decode back to it, gives the same bytes;
    // every other unit is refused by both, at the same place.
    for (int unit = 0; unit < 0x10000; ++unit) {
        for (const QString &text : { QString(QChar(unit)), QStringLiteral("ア") + QChar(unit) + u'a' }) {
            const QString difference = encodingDifference(text);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }
}

void TestCp932Icu::encodesMixedTextAsIcu_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("whole text") << QStringLiteral("アリストテレス ΑΡΙΣΤΟΤΕΛΗΣ ①～Ⅲ髙 前384年, ¬∵\u001A\u001C\u007F");
    QTest::newRow("dropped then unmappable") << QStringLiteral("ア\u200Bイ\u00E9");
    QTest::newRow("unmappable then dropped") << QStringLiteral("ア\u00E9イ\u200B");
    QTest::newRow("two not kept") << QStringLiteral("a\uF86F\uFEFFb");
    QTest::newRow("dropped twice") << QStringLiteral("\u200B\u200B");
    QTest::newRow("yen sign") << QStringLiteral("100\u00A5");
    QTest::newRow("broken bar") << QStringLiteral("a\u00A6b");
    QTest::newRow("pair outside the BMP after a dropped one") << QStringLiteral("\uFEFF\U0001F600");
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    QTest::newRow("lone high surrogate before a letter") << u'a' + QString(high) + u'b';
    QTest::newRow("lone high surrogate at the end") << QStringLiteral("ア") + high;
    QTest::newRow("high surrogate twice") << QString(high) + high + low;
    QTest::newRow("lone low surrogate") << QStringLiteral("ア") + low + u'イ';
    QTest::newRow("lone low surrogate after a dropped one") << QStringLiteral("\u200B") + low;
}

void TestCp932Icu::encodesMixedTextAsIcu()
{
    QFETCH(QString, text);
    const QString difference = encodingDifference(text);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(TestCp932Icu)
#include "tst_cp932icu.moc"
