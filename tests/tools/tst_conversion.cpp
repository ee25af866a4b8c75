#include "person_data/cp932.h"
#include "tools/convert/conversion.h"
#include "tools/convert/problemtext.h"

#include <QTest>

using namespace taldoreth;
using namespace taldoreth::convert;

Q_DECLARE_METATYPE(Direction)

namespace {

// A problem as a table spells it: "notInCp932 1:4 U+2014", "otherCp932Form 2:1 U+2252 8790>81e0".
QString compact(const Problem &problem)
{
    static const QStringList kinds { "invalidCp932", "invalidUtf8", "notInCp932", "otherCp932Form" };
    QString text = kinds.at(int(problem.kind)) + u' ' + QString::number(problem.place.line) + u':'
            + QString::number(problem.place.column);
    if (problem.character != 0)
        text += " U+" + QString::number(uint(problem.character), 16).toUpper();
    if (!problem.written.isEmpty())
        text += u' ' + QString::fromLatin1(problem.written.toHex()) + u'>'
                + QString::fromLatin1(problem.preferred.toHex());
    return text;
}

QStringList compact(const QList<Problem> &problems)
{
    QStringList texts;
    for (const Problem &problem : problems)
        texts.append(compact(problem));
    return texts;
}

bool isLeadByte(int byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Every character of code page 932 once, one byte or two, in byte order.
QList<QByteArray> everyCp932Character()
{
    QList<QByteArray> characters;
    for (int first = 0; first <= 0xFF; ++first) {
        if (!isLeadByte(first)) {
            characters.append(QByteArray(1, char(first)));
            continue;
        }
        for (int second = 0x40; second <= 0xFC; ++second)
            characters.append(QByteArray(1, char(first)) + char(second));
    }
    characters.removeIf([](const QByteArray &bytes) {
        return decodeCp932(bytes).contains(QChar(0xFFFD));
    });
    return characters;
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCp932CharacterSurvives();
    void textComesThroughAsItIs_data();
    void textComesThroughAsItIs();
    void refusals_data();
    void refusals();
    void byteOrderMarkAtTheStartIsDropped();
    void otherFormsAreToldButConverted();
    void characterNames_data();
    void characterNames();
};

void TestConversion::everyCp932CharacterSurvives()
{
    QByteArray all;
    QByteArray preferred;
    qsizetype otherForms = 0;
    for (const QByteArray &character : everyCp932Character()) {
        all += character;
        const QByteArray back = *encodeCp932(decodeCp932(character));
        preferred += back;
        otherForms += back != character;
    }
    QVERIFY(all.size() > 19000);
    QVERIFY(otherForms > 300); // NEC-selected IBM extensions and NEC symbols

    const Conversion utf8 = toUtf8(all);
    QVERIFY(utf8.output);
    QCOMPARE(QString::fromUtf8(*utf8.output), decodeCp932(all));
    QCOMPARE(utf8.problems.size(), otherForms);
    for (const Problem &problem : utf8.problems)
        QCOMPARE(problem.kind, Problem::Kind::otherCp932Form);

    const Conversion back = toCp932(*utf8.output);
    QVERIFY(back.problems.isEmpty());
    QCOMPARE(back.output, preferred);

    // A file in the forms that the encoder writes comes back byte for byte, with no warning.
    const Conversion again = toUtf8(preferred);
    QVERIFY(again.problems.isEmpty());
    QCOMPARE(toCp932(*again.output).output, preferred);
}

void TestConversion::textComesThroughAsItIs_data()
{
    QTest::addColumn<QByteArray>("cp932");
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("CR LF, last line too") << QByteArray("\x83\x41,a\r\nb\r\n")
                                          << QString("ア,a\r\nb\r\n").toUtf8();
    QTest::newRow("LF, no line end at the end") << QByteArray("a\n\x83\x41") << QString("a\nア").toUtf8();
    QTest::newRow("a lone CR and blank lines") << QByteArray("a\rb\r\n\r\n\n") << QByteArray("a\rb\r\n\r\n\n");
    QTest::newRow("control bytes that ICU would swap") << QByteArray("\x1A\x1C\x7F") << QByteArray("\x1A\x1C\x7F");
    QTest::newRow("quotes and commas") << QByteArray("\"a,\"\"b\"\"\",c") << QByteArray("\"a,\"\"b\"\"\",c");
    QTest::newRow("half-width katakana and the yen sign's byte")
            << QByteArray("\xB1\x5C") << QString("ｱ\\").toUtf8();
    QTest::newRow("user-defined area") << QByteArray("\xF0\x40") << QString(QChar(0xE000)).toUtf8();
}

void TestConversion::textComesThroughAsItIs()
{
    QFETCH(QByteArray, cp932);
    QFETCH(QByteArray, utf8);
    const Conversion forward = toUtf8(cp932);
    QVERIFY(forward.problems.isEmpty());
    QCOMPARE(forward.output, utf8);
    const Conversion backward = toCp932(utf8);
    QVERIFY(backward.problems.isEmpty());
    QCOMPARE(backward.output, cp932);
}

void TestConversion::refusals_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("bytes outside code page 932, the first of each line")
            << Direction::toUtf8 << QByteArray("\x83\x41\x80\x80\r\nok\r\n\x85\x40,\xFD")
            << QStringList { "invalidCp932 1:2", "invalidCp932 3:1" };
    QTest::newRow("a lead byte at the end of the file") << Direction::toUtf8 << QByteArray("ab\x83")
                                                        << QStringList { "invalidCp932 1:3" };
    QTest::newRow("a lead byte before a line end keeps the line count")
            << Direction::toUtf8 << QByteArray("\x83\r\n\x83\nok") << QStringList { "invalidCp932 1:1", "invalidCp932 2:1" };
    QTest::newRow("bytes that are not UTF-8") << Direction::toCp932
                                              << QByteArray("ok\r\nab\xFF\r\n\xC3(")
                                              << QStringList { "invalidUtf8 2:3", "invalidUtf8 3:1" };
    QTest::newRow("a UTF-8 sequence cut off at the end") << Direction::toCp932 << QByteArray("a\xE3\x81")
                                                         << QStringList { "invalidUtf8 1:2" };
    QTest::newRow("characters that code page 932 lacks, counted as characters")
            << Direction::toCp932 << QString("a😀b—\r\n骊ア").toUtf8()
            << QStringList { "notInCp932 1:2 U+1F600", "notInCp932 1:4 U+2014",
                             "notInCp932 2:1 U+9A8A" };
    QTest::newRow("a byte-order mark inside the text is a character")
            << Direction::toCp932 << QString("ア\r\n\uFEFFイ").toUtf8()
            << QStringList { "notInCp932 2:1 U+FEFF" };
    QTest::newRow("invisible characters are not left out")
            << Direction::toCp932 << QString("ア\u200Bイ\u00AD\r\n葛\U000E0100").toUtf8()
            << QStringList { "notInCp932 1:2 U+200B", "notInCp932 1:4 U+AD",
                             "notInCp932 2:2 U+E0100" };
    QTest::newRow("bytes that are not UTF-8 are told before missing characters")
            << Direction::toCp932 << QByteArray("\xE2\x80\x94\r\n\xFF")
            << QStringList { "invalidUtf8 2:1" };
}

void TestConversion::refusals()
{
    QFETCH(Direction, direction);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, problems);
    const Conversion conversion = taldoreth::convert::convert(input, direction);
    QVERIFY(!conversion.output);
    QCOMPARE(compact(conversion.problems), problems);
}

void TestConversion::byteOrderMarkAtTheStartIsDropped()
{
    const Conversion conversion = toCp932("\xEF\xBB\xBF\xE3\x82\xA2\r\n");
    QVERIFY(conversion.problems.isEmpty());
    QCOMPARE(conversion.output, QByteArray("\x83\x41\r\n"));
}

void TestConversion::otherFormsAreToldButConverted()
{
    const Conversion conversion = toUtf8("\x83\x41\xED\x40\r\n\x87\x90\xFA\x5C\xEE\xEF");
    QCOMPARE(conversion.output, QString("ア纊\r\n≒纊ⅰ").toUtf8());
    QCOMPARE(compact(conversion.problems),
             QStringList({ "otherCp932Form 1:2 U+7E8A ed40>fa5c", "otherCp932Form 2:1 U+2252 8790>81e0",
                           "otherCp932Form 2:3 U+2170 eeef>fa40" }));
}

void TestConversion::characterNames_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");

    QTest::newRow("kanji") << uint(0x7E8A) << "U+7E8A「纊」" << "U+7E8A “纊”";
    QTest::newRow("outside the BMP") << uint(0x1F600) << "U+1F600「😀」" << "U+1F600 “😀”";
    QTest::newRow("a control character is not shown") << uint(0x07) << "U+0007" << "U+0007";
}

void TestConversion::characterNames()
{
    QFETCH(uint, character);
    QFETCH(QString, japanese);
    QFETCH(QString, english);
    QCOMPARE(characterName(character, QLocale::Japanese), japanese);
    QCOMPARE(characterName(character, QLocale::English), english);
}

QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
