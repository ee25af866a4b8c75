#include "conversion.h"

#include <QStringDecoder>

namespace taldoreth::convert {
namespace {

bool isLeadByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

// Several characters have two or three forms in code page 932 (NEC-selected IBM extensions, and
// NEC symbols that JIS also has); the encoder writes one of them. Walks the valid input with its
// text, two bytes for each lead byte, one otherwise, and tells the characters that would change.
QList<Problem> otherForms(QByteArrayView bytes, const QString &text)
{
    QList<Problem> problems;
    TextPlace place;
    qsizetype offset = 0;
    for (QChar unit : text) {
        const qsizetype length = isLeadByte(bytes[offset]) ? 2 : 1;
        const QByteArrayView written = bytes.sliced(offset, length);
        const std::optional<QByteArray> preferred = encodeCp932(QString(unit));
        if (preferred && *preferred != written)
            problems.append({ Problem::Kind::otherCp932Form, place, unit.unicode(),
                              written.toByteArray(), *preferred });
        place.passOver(unit.unicode());
        offset += length;
    }
    return problems;
}

// One problem for each line that holds bytes that are not UTF-8. Lines are decoded one by one,
// which is sound because LF never occurs inside a UTF-8 sequence.
QList<Problem> invalidUtf8Lines(QByteArrayView bytes)
{
    QList<Problem> problems;
    qsizetype line = 1;
    for (qsizetype start = 0; start < bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // A mark of byte order is only dropped at the start of the file, not of each line.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless
                                       | QStringDecoder::Flag::ConvertInitialBom);
        const QString text = decoder.decode(bytes.sliced(start, end - start));
        if (decoder.hasError()) {
            TextPlace place { line, 1 };
            for (char32_t character : text.toUcs4()) {
                if (character == U'\uFFFD')
                    break;
                place.passOver(character);
            }
            problems.append({ Problem::Kind::invalidUtf8, place });
        }
        start = end + 1;
    }
    return problems;
}

QList<Problem> charactersNotInCp932(const QString &text)
{
    QList<Problem> problems;
    TextPlace place;
    for (char32_t character : text.toUcs4()) {
        if (!encodeCp932(QStringView(QChar::fromUcs4(character)).toString()))
            problems.append({ Problem::Kind::notInCp932, place, character });
        place.passOver(character);
    }
    return problems;
}

} // namespace

Conversion toUtf8(QByteArrayView cp932)
{
    QList<Problem> invalid;
    for (const TextPlace &place : invalidCp932Places(cp932)) {
        if (invalid.isEmpty() || invalid.last().place.line != place.line)
            invalid.append({ Problem::Kind::invalidCp932, place });
    }
    if (!invalid.isEmpty())
        return { std::nullopt, invalid };

    const QString text = decodeCp932(cp932);
    const bool comesBackTheSame = encodeCp932(text) == cp932;
    return { text.toUtf8(), comesBackTheSame ? QList<Problem>() : otherForms(cp932, text) };
}

Conversion toCp932(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError())
        return { std::nullopt, invalidUtf8Lines(utf8) };
    if (std::optional<QByteArray> bytes = encodeCp932(text))
        return { std::move(bytes), {} };
    return { std::nullopt, charactersNotInCp932(text) };
}

Conversion convert(QByteArrayView input, Direction direction)
{
    return direction == Direction::toUtf8 ? toUtf8(input) : toCp932(input);
}

} // namespace taldoreth::convert
