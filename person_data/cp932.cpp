#include "cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <memory>

namespace taldoreth {
namespace {

constexpr UChar replacementCharacter = 0xFFFD;

// ICU's own substitute for a lone invalid byte is U+001A, which is also a real character of
// the code page; U+FFFD keeps invalid input recognisable.
void substituteReplacementCharacter(const void *, UConverterToUnicodeArgs *args, const char *,
                                    int32_t, UConverterCallbackReason reason, UErrorCode *error)
{
    if (reason > UCNV_IRREGULAR)
        return;
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacementCharacter, 1, 0, error);
}

struct ConverterCloser
{
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr openConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open("windows-31j", &status));
    if (U_FAILURE(status))
        return {};
    return converter;
}

UConverter *decoder()
{
    thread_local ConverterPtr converter = [] {
        ConverterPtr opened = openConverter();
        if (opened) {
            UErrorCode status = U_ZERO_ERROR;
            ucnv_setToUCallBack(opened.get(), substituteReplacementCharacter, nullptr, nullptr,
                                nullptr, &status);
        }
        return opened;
    }();
    return converter.get();
}

UConverter *encoder()
{
    thread_local ConverterPtr converter = [] {
        ConverterPtr opened = openConverter();
        if (opened) {
            UErrorCode status = U_ZERO_ERROR;
            ucnv_setFromUCallBack(opened.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr,
                                  nullptr, &status);
        }
        return opened;
    }();
    return converter.get();
}

// ICU's table for this code page follows IBM in swapping three control codes (0x1A, 0x1C and
// 0x7F); Windows maps every byte below 0x80 to itself. These swaps undo that on either side.
char16_t windowsControlFromIcu(char16_t unit)
{
    switch (unit) {
    case 0x1C: return 0x1A;
    case 0x7F: return 0x1C;
    case 0x1A: return 0x7F;
    default: return unit;
    }
}

char16_t icuControlFromWindows(char16_t unit)
{
    switch (unit) {
    case 0x1A: return 0x1C;
    case 0x1C: return 0x7F;
    case 0x7F: return 0x1A;
    default: return unit;
    }
}

bool isAscii(QByteArrayView bytes)
{
    for (char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString decodeCp932(QByteArrayView bytes)
{
    // Code page 932 maps every byte below 0x80 to the same code point, and such bytes are
    // never part of a two-byte character's lead, so plain ASCII needs no converter.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);

    UConverter *converter = decoder();
    if (!converter)
        return QString(bytes.size(), QChar(replacementCharacter));

    // Each byte yields at most one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetToUnicode(converter);
    const int32_t length =
            ucnv_toUChars(converter, reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                          bytes.data(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return QString(bytes.size(), QChar(replacementCharacter));
    text.truncate(length);
    for (QChar &unit : text)
        unit = QChar(windowsControlFromIcu(unit.unicode()));
    return text;
}

namespace {

void describeRefusal(const QString &text, qsizetype position, Cp932EncodeError *error)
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

} // namespace

std::optional<QByteArray> encodeCp932(const QString &windowsText, Cp932EncodeError *error)
{
    UConverter *converter = encoder();
    if (!converter)
        return std::nullopt;

    QString text = windowsText;
    for (QChar &unit : text)
        unit = QChar(icuControlFromWindows(unit.unicode()));

    QByteArray bytes;
    bytes.resize(text.size() * 2 + 1);
    const UChar *source = reinterpret_cast<const UChar *>(text.constData());
    const UChar *sourceEnd = source + text.size();
    char *target = bytes.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetFromUnicode(converter);
    ucnv_fromUnicode(converter, &target, bytes.data() + bytes.size(), &source, sourceEnd, nullptr,
                     true, &status);
    if (U_FAILURE(status)) {
        // ICU has consumed the offending character (or surrogate pair) by now.
        const qsizetype consumed = source - reinterpret_cast<const UChar *>(text.constData());
        describeRefusal(windowsText, qMax<qsizetype>(consumed - 1, 0), error);
        return std::nullopt;
    }
    bytes.truncate(target - bytes.data());

    // ICU drops characters that are meant to be invisible (U+200B, U+FEFF, …) and maps a few
    // private-use ones to look-alikes; either would change the text without a word.
    const QString back = decodeCp932(bytes);
    if (back != windowsText) {
        qsizetype same = 0;
        while (same < back.size() && same < windowsText.size() && back[same] == windowsText[same])
            ++same;
        describeRefusal(windowsText, qMin(same, windowsText.size() - 1), error);
        return std::nullopt;
    }
    return bytes;
}

QList<TextPlace> invalidCp932Places(QByteArrayView bytes)
{
    // Every character of code page 932 lies in the Basic Multilingual Plane, so one UTF-16 unit
    // of the decoded text is one column.
    QList<TextPlace> places;
    TextPlace place;
    for (QChar unit : decodeCp932(bytes)) {
        if (unit == QChar(replacementCharacter))
            places.append(place);
        place.passOver(unit.unicode());
    }
    return places;
}

} // namespace taldoreth
