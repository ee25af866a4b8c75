#pragma once

#include "personrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QFile;

namespace taldoreth {

class ByteFinder;
class RowItems;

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
    // Opens a data file for reading; nothing for a file that is missing, unreadable or not a
    // regular file (a directory, a device, a named pipe, a socket, or a link to one).
    // The file is read block by block as the rows ask for it, and the bytes of rows already
    // read make room for the next block, so a pass over a file of any size holds about one
    // block: a reader that stops early reads little, and a large file costs neither memory nor
    // fresh pages. Bytes past 2 GiB are never read: item offsets are kept in 32 bits and
    // lengths in 31 to keep the spans small.
    // A buffer of an earlier pass may be handed in for its memory to be used again.
    static std::optional<DataFile> open(const QString &path, QByteArray spareBuffer = {});
    // A file whose bytes are all in memory already.
    explicit DataFile(QByteArray bytes);
    DataFile(DataFile &&other) noexcept;
    DataFile &operator=(DataFile &&other) noexcept;
    ~DataFile();

    // The bytes in which the row read last lies. Its items stay valid until the next row is
    // read or the end-of-file test is made, when the bytes before the next row make room for
    // the next block; whoever holds the shared bytes keeps them unchanged.
    const QByteArray &bytes() const { return *m_bytes; }
    const std::shared_ptr<QByteArray> &sharedBytes() const { return m_bytes; }

    // Reads the whole file, for a reader that wants all its bytes at once; before any row.
    const QByteArray &readToEnd();

    // The end-of-file test: true when no further row begins in the file.
    bool atEnd();
    // Reads the next row; the items it lacks stay empty.
    RowSpans nextRow(RowShape *shape = nullptr);
    // Reads the next row into `row`, finding only where it ends: its items are split when
    // asked for.
    void nextRowItems(RowItems &row);
    // Passes over the next rows whose bytes do not hold the needle, at most `maxRows` of them,
    // without splitting or keeping them, and returns how many it passed. The next row is then
    // one that may hold the needle, or the file is at its end. Rows without quotes are passed
    // over by counting their line ends; the needle is searched for once for each place it
    // stands, not once for each row.
    qsizetype skipRowsWithout(const ByteFinder &needle, qsizetype maxRows);

private:
    RowSpans parseRow(RowShape &shape);
    // Whether a byte is at `position`. Past the bytes read so far it notes that the parse
    // needs more of the file.
    bool has(qsizetype position);
    bool readMore();
    void skipEmptyLines();
    qsizetype lineEndLength(qsizetype position);
    ItemSpan readItem(RowShape &shape);
    ItemSpan readUnquotedItem(qsizetype start);
    qsizetype lineEndFrom(qsizetype position) const;
    std::optional<ItemSpan> readQuotedItem();
    bool quoteBefore(qsizetype position);
    qsizetype nextQuote();
    qsizetype nextNeedle(const ByteFinder &needle);

    std::unique_ptr<QFile> m_file; // the rest of the file; none once it is all read
    std::shared_ptr<QByteArray> m_bytes;
    std::shared_ptr<QByteArray> m_otherBytes; // the buffer before the last switch, if any
    qsizetype m_bytesDropped = 0; // bytes of the file before the first of m_bytes
    qsizetype m_position = 0;
    qsizetype m_line = 1;
    qsizetype m_lineEnd = 0; // the next LF at or after the current item, or the end of the bytes
    qsizetype m_nextQuote = -1; // the first double quote at or after the cursor; -1: not known
    qsizetype m_nextNeedle = -1; // the first place of the needle at or after the cursor; -1:
                                 // not known
    bool m_needsMore = false;
};

// The text of an item: quotes undoubled, then decoded from code page 932.
QString decodeItem(QByteArrayView fileBytes, ItemSpan span);
// Appends the text of an item to `text`, as decodeItem gives it.
void appendDecodedItem(QByteArrayView fileBytes, ItemSpan span, QString &text);

} // namespace taldoreth
