#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace taldoreth {

// Text in the data files is Windows code page 932 (Windows-31J). Bytes that are not valid
// in that code page become U+FFFD; decoding never fails.
QString decodeCp932(QByteArrayView bytes);

// Where encoding stops: the first character that code page 932 cannot hold.
struct Cp932EncodeError
{
    qsizetype position = 0; // index into the UTF-16 text
    char32_t character = 0;
};

// Encodes text for writing a data file. Refuses text holding a character outside code page 932
// instead of writing a substitute, so that nothing is silently changed.
std::optional<QByteArray> encodeCp932(const QString &text, Cp932EncodeError *error = nullptr);

} // namespace taldoreth
