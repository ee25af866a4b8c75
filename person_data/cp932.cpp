#include "cp932.h"

#include "cp932table.h"

namespace taldoreth {
namespace {

bool isAscii(QByteArrayView bytes)
{
    for (char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

void describeCp932Refusal(const QString &text, qsizetype position, Cp932EncodeError *error)
{
    if (!error)
        return;
    if (position > 0 && text.at(position).isLowSurrogate()
        && text.at(position - 1).isHighSurrogate())
        --position;
    error->position = position;
    const bool pair = position + 1 < text.size() && text.at(position).isHighSurrogate()
            && text.at(position + 1).isLowSurrogate();
    error->character = pair ? QChar::surrogateToUcs4(text.at(position), text.at(position + 1))
                            : char32_t(text.at(position).unicode());
}

void appendCp932(QByteArrayView bytes, QString &text)
{
    // Code page 932 maps every byte below 0x80 to the same code point, and such bytes are
    // never part of a two-byte character's lead, so plain ASCII needs no tables.
    if (isAscii(bytes)) {
        text.append(QLatin1StringView(bytes));
        return;
    }

    // Each byte yields at most one UTF-16 unit.
    const qsizetype oldSize = text.size();
    text.resize(oldSize + bytes.size());
    QChar *const start = text.data();
    QChar *out = start + oldSize;
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = in + bytes.size();
    while (in != end) {
        const unsigned byte = *in++;
        const unsigned slot = cp932table::leadSlots[byte];
        if (slot == 0) {
            *out++ = QChar(cp932table::singleBytes[byte]);
        } else if (in == end) {
            *out++ = QChar(cp932table::invalid);
        } else {
            const char16_t unit = cp932table::trailUnits[(slot - 1) * 256 + *in];
            if (unit == cp932table::leadOnly) {
                // The byte after a rejected lead byte begins the next character.
                *out++ = QChar(cp932table::invalid);
            } else {
                *out++ = QChar(unit);
                ++in;
            }
        }
    }
    text.truncate(out - start);
}

QString decodeCp932(QByteArrayView bytes)
{
    QString text;
    // Room for the longest result, so that appending allocates once and no more than it needs.
    text.reserve(bytes.size());
    appendCp932(bytes, text);
    return text;
}

std::optional<QByteArray> encodeCp932(const QString &text, Cp932EncodeError *error)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char *out = bytes.data();
    qsizetype firstNotKept = -1;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text.at(index).unicode();
        const std::uint16_t form =
                cp932table::pageBytes[cp932table::unitPages[unit >> 8] * 256 + (unit & 0xFF)];
        if (form == cp932table::unmappable) {
            describeCp932Refusal(text, index, error);
            return std::nullopt;
        }
        if (form == cp932table::notKept) {
            // Invisible characters (U+200B, U+FEFF, …) and a few private-use ones have a form in
            // the converter's table that would not decode back to them. A character with no form
            // at all is reported first, wherever it stands, as the converter always reported it.
            if (firstNotKept < 0)
                firstNotKept = index;
            continue;
        }
        if (form > 0xFF)
            *out++ = char(form >> 8);
        *out++ = char(form & 0xFF);
    }
    if (firstNotKept >= 0) {
        describeCp932Refusal(text, firstNotKept, error);
        return std::nullopt;
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QList<TextPlace> invalidCp932Places(QByteArrayView bytes)
{
    // Every character of code page 932 lies in the Basic Multilingual Plane, so one UTF-16 unit
    // of the decoded text is one column.
    QList<TextPlace> places;
    TextPlace place;
    for (QChar unit : decodeCp932(bytes)) {
        if (unit == QChar(cp932table::invalid))
            places.append(place);
        place.passOver(unit.unicode());
    }
    return places;
}

} // namespace taldoreth
