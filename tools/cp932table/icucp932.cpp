#include "icucp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <memory>
#include <stdexcept>

namespace taldoreth::icucp932 {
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

// Everything built on this compares against ICU; a missing converter must stop it, not make
// every answer a replacement character.
ConverterPtr openConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open("windows-31j", &status));
    if (U_FAILURE(status) || !converter)
        throw std::runtime_error(std::string("ICU cannot open windows-31j: ")
                                 + u_errorName(status));
    return converter;
}

UConverter *decoder()
{
    thread_local ConverterPtr converter = [] {
        ConverterPtr opened = openConverter();
        UErrorCode status = U_ZERO_ERROR;
        ucnv_setToUCallBack(opened.get(), substituteReplacementCharacter, nullptr, nullptr,
                            nullptr, &status);
        if (U_FAILURE(status))
            throw std::runtime_error("ICU refuses the decoding callback");
        return opened;
    }();
    return converter.get();
}

UConverter *encoder()
{
    thread_local ConverterPtr converter = [] {
        ConverterPtr opened = openConverter();
        UErrorCode status = U_ZERO_ERROR;
        ucnv_setFromUCallBack(opened.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr,
                              nullptr, &status);
        if (U_FAILURE(status))
            throw std::runtime_error("ICU refuses the encoding callback");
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

// ICU's fromUnicode over text already in ICU's control codes; on refusal, how many units it had
// consumed (the offending character, or surrogate pair, included).
std::optional<QByteArray> fromUnicode(const QString &icuText, qsizetype *consumed)
{
    UConverter *converter = encoder();
    QByteArray bytes;
    bytes.resize(icuText.size() * 2 + 1);
    const UChar *start = reinterpret_cast<const UChar *>(icuText.constData());
    const UChar *source = start;
    char *target = bytes.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetFromUnicode(converter);
    ucnv_fromUnicode(converter, &target, bytes.data() + bytes.size(), &source,
                     start + icuText.size(), nullptr, true, &status);
    if (U_FAILURE(status)) {
        if (consumed)
            *consumed = source - start;
        return std::nullopt;
    }
    bytes.truncate(target - bytes.data());
    return bytes;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    UConverter *converter = decoder();
    // Each byte yields at most one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetToUnicode(converter);
    const int32_t length =
            ucnv_toUChars(converter, reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                          bytes.data(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU fails to decode: ") + u_errorName(status));
    text.truncate(length);
    for (QChar &unit : text)
        unit = QChar(windowsControlFromIcu(unit.unicode()));
    return text;
}

std::optional<QByteArray> encodeUnit(char16_t unit)
{
    return fromUnicode(QString(QChar(icuControlFromWindows(unit))), nullptr);
}

std::optional<QByteArray> encode(const QString &windowsText, Cp932EncodeError *error)
{
    QString text = windowsText;
    for (QChar &unit : text)
        unit = QChar(icuControlFromWindows(unit.unicode()));

    qsizetype consumed = 0;
    const std::optional<QByteArray> bytes = fromUnicode(text, &consumed);
    if (!bytes) {
        describeCp932Refusal(windowsText, qMax<qsizetype>(consumed - 1, 0), error);
        return std::nullopt;
    }

    const QString back = decode(*bytes);
    if (back != windowsText) {
        qsizetype same = 0;
        while (same < back.size() && same < windowsText.size() && back[same] == windowsText[same])
            ++same;
        describeCp932Refusal(windowsText, qMin(same, windowsText.size() - 1), error);
        return std::nullopt;
    }
    return bytes;
}

} // namespace taldoreth::icucp932
