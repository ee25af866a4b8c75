#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace taldoreth {

// Text in the data files is Windows code page 932 (Windows-31J). Bytes that are not valid
// in that code page become U+FFFD; decoding never fails.
QString decodeCp932(QByteArrayView bytes);
// Decodes as decodeCp932 does, appending to `text`: many short texts can share one buffer.
void appendCp932(QByteArrayView bytes, QString &text);

// Where encoding stops: the first character that code page 932 cannot hold.
struct Cp932EncodeError
{
    qsizetype position = 0; // index into the UTF-16 text
    char32_t character = 0;
};

// Encodes text for writing a data file. Refuses text holding a character outside code page 932
// instead of writing a substitute, so that nothing is silently changed.
std::optional<QByteArray> encodeCp932(const QString &text, Cp932EncodeError *error = nullptr);

// Fills `error`, when given, for the character at `position` of `text`, a surrogate pair taken
// whole; the ICU reference of the tests reports refusals the same way.
void describeCp932Refusal(const QString &text, qsizetype position, Cp932EncodeError *error);

// A place in a file as an editor shows it: 1-based line (lines end at LF) and 1-based column,
// counted in characters.
struct TextPlace
{
    qsizetype line = 1;
    qsizetype column = 1;

    // Moves on past one character.
    void passOver(char32_t character)
    {
        if (character == U'\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
};

// Where bytes are not code page 932: one place for each U+FFFD that decodeCp932 makes of them.
// The data keepers' tools point at these so that a damaged line can be found and mended.
QList<TextPlace> invalidCp932Places(QByteArrayView bytes);

} // namespace taldoreth
