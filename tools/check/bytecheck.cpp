#include "bytecheck.h"

#include "person_data/cp932.h"

#include <QStringDecoder>

#include <algorithm>

namespace taldoreth::check {
namespace {

// Text that an editor saved as UTF-8: it has bytes above ASCII and all of them form UTF-8.
// Japanese text in code page 932 almost never does, because its two-byte characters break the
// UTF-8 rules within a few characters.
bool looksLikeUtf8(QByteArrayView bytes)
{
    const bool hasNonAscii = std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) >= 0x80;
    });
    if (!hasNonAscii)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

bool checkBytes(const QString &file, QByteArrayView bytes, Findings &findings)
{
    if (looksLikeUtf8(bytes)) {
        findings.append({ Fault::utf8File, file });
        return false;
    }
    qsizetype lastLine = 0;
    for (const TextPlace &place : invalidCp932Places(bytes)) {
        if (place.line == lastLine)
            continue;
        lastLine = place.line;
        findings.append({ Fault::invalidBytes, file, place.line, place.column });
    }
    return true;
}

} // namespace taldoreth::check
