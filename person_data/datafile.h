#pragma once

#include "personrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace taldoreth {

// Where one item of a row lies in the bytes of its file. Kept small: a large file has
// hundreds of thousands of rows of 17 items each.
class ItemSpan
{
public:
    ItemSpan() = default;
    ItemSpan(qsizetype offset, qsizetype length, bool quoted);

    qsizetype offset() const { return m_offset; }
    qsizetype length() const { return m_lengthAndQuoted & lengthMask; }
    // A quoted item still holds its doubled quotes ("") in the file's bytes.
    bool quoted() const { return m_lengthAndQuoted & quotedFlag; }

private:
    static constexpr quint32 quotedFlag = 0x80000000u;
    static constexpr quint32 lengthMask = ~quotedFlag;
    quint32 m_offset = 0;
    quint32 m_lengthAndQuoted = 0;
};

using RowSpans = std::array<ItemSpan, fieldCount>;

// What the data keepers' check needs to know about the shape of a row.
struct RowShape
{
    qsizetype firstLine = 0; // 1-based line number where the row begins
    qsizetype lastLine = 0;  // differs from firstLine when a quoted item spans lines
    int itemCount = 0;       // items found on the row, extra ones included
    bool unterminatedQuote = false;
};

// The bytes of one data file and a cursor over its rows.
//
// The item syntax, settled here once for every reader:
// - A row is one line. CR LF and LF end a line; a lone CR is an ordinary byte. A line with no
//   bytes at all is not a row and is skipped, so line ends at the end of a file add no rows.
// - Commas separate items. Blanks next to a comma belong to the item: names are compared
//   trimmed anyway, and a name of a single blank must survive as such.
// - An item whose first byte is a double quote is quoted: it runs to the matching closing
//   quote, may hold commas and line ends, and "" inside it stands for one quote. The closing
//   quote must be followed by a comma or the end of the line; otherwise, or when no closing
//   quote follows at all, the opening quote is an ordinary byte and the item ends at the next
//   comma or line end. A stray quote thus spoils one item, never the rows after it.
// - A line with fewer than 17 items leaves the remaining fields empty; items after the 17th
//   are ignored. Either way the next row starts on the next line, so one malformed line never
//   shifts the rows after it.
// None of the bytes that frame items (comma, quote, CR, LF) occurs inside a two-byte character
// of code page 932, so rows are found in the raw bytes and only the items a reader needs are
// decoded.
class DataFile
{
public:
    // Reads the whole file; nothing for a file that is missing, unreadable, a directory, or too
    // large for an item offset (2 GiB and beyond).
    static std::optional<DataFile> open(const QString &path);
    explicit DataFile(QByteArray bytes);

    const QByteArray &bytes() const { return m_bytes; }

    // The end-of-file test: true when no further row begins in the file.
    bool atEnd();
    // Reads the next row; the items it lacks stay empty.
    RowSpans nextRow(RowShape *shape = nullptr);

private:
    void skipEmptyLines();
    bool atLineEnd(qsizetype position) const;
    qsizetype lineEndLength(qsizetype position) const;
    ItemSpan readItem(RowShape &shape);
    ItemSpan readUnquotedItem(qsizetype start);
    std::optional<ItemSpan> readQuotedItem();

    QByteArray m_bytes;
    qsizetype m_position = 0;
    qsizetype m_line = 1;
};

// The text of an item: quotes undoubled, then decoded from code page 932.
QString decodeItem(QByteArrayView fileBytes, ItemSpan span);

} // namespace taldoreth
