#pragma once

#include "person_data/cp932.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace taldoreth::convert {

struct Problem
{
    enum class Kind {
        invalidCp932,   // bytes of the input that are not code page 932 (first on its line)
        invalidUtf8,    // bytes of the input that are not UTF-8 (first on its line)
        notInCp932,     // `character` has no code page 932 form
        otherCp932Form, // `character` is written as `written` but will come back as `preferred`
    };

    Kind kind;
    TextPlace place;
    char32_t character = 0;
    QByteArray written {};
    QByteArray preferred {};
};

// The converted bytes, or nothing when the input was refused; `problems` tell why, or, when
// there is output, what a data keeper should know about it.
struct Conversion
{
    std::optional<QByteArray> output;
    QList<Problem> problems;
};

enum class Direction { toUtf8, toCp932 };

// Code page 932 to UTF-8, character for character, line ends as they are. Refused when any byte
// is not code page 932. Characters written in a form other than the one that code page 932
// writes them in come back changed; they are told as otherCp932Form.
Conversion toUtf8(QByteArrayView cp932);

// UTF-8 to code page 932, line ends as they are; a byte-order mark at the start is dropped.
// Refused when any byte is not UTF-8 or any character has no code page 932 form.
Conversion toCp932(QByteArrayView utf8);

Conversion convert(QByteArrayView input, Direction direction);

} // namespace taldoreth::convert
