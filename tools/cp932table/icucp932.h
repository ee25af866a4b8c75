#pragma once

#include "person_data/cp932.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Code page 932 through ICU's windows-31j converter, as the program used it before it had its
// own table. The table generator asks it for every mapping, and the tests hold the table to it.
namespace taldoreth::icucp932 {

// Decodes as decodeCp932 does: one U+FFFD where ICU's callback reports a bad sequence, and the
// three control codes that ICU swaps mapped back to themselves.
QString decode(QByteArrayView bytes);

// What ICU writes for one UTF-16 unit as Windows means it (control swaps applied), or nothing if
// ICU refuses it. The bytes may be empty or decode to another character: ICU drops a few
// invisible characters and maps a few private-use ones to look-alikes.
std::optional<QByteArray> encodeUnit(char16_t unit);

// Encodes as encodeCp932 does: ICU's refusal first, then anything that would not come back.
std::optional<QByteArray> encode(const QString &text, Cp932EncodeError *error = nullptr);

} // namespace taldoreth::icucp932
