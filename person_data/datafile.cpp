#include "datafile.h"

#include "bytefinder.h"
#include "cp932.h"
#include "linerun.h"
#include "regularfile.h"
#include "rowend.h"
#include "rowitems.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace taldoreth {
namespace {

// Large enough that a read costs little per byte, small enough to stay in the cache.
constexpr qsizetype blockSize = 256 * 1024;
constexpr qsizetype largestFileBytes = std::numeric_limits<qint32>::max();

} // namespace

ItemSpan::ItemSpan(qsizetype offset, qsizetype length, bool quoted)
    : m_offset(quint32(offset)), m_lengthAndQuoted(quint32(length) | (quoted ? quotedFlag : 0u))
{
}

std::optional<DataFile> DataFile::open(const QString &path, QByteArray spareBuffer)
{
    std::unique_ptr<QFile> file = openRegularFile(path);
    if (!file)
        return std::nullopt;
    spareBuffer.resize(0); // keeps the memory
    DataFile dataFile(std::move(spareBuffer));
    dataFile.m_file = std::move(file);
    return dataFile;
}

DataFile::DataFile(QByteArray bytes) : m_bytes(std::make_shared<QByteArray>(std::move(bytes)))
{
    if (m_bytes->size() > largestFileBytes)
        m_bytes->truncate(largestFileBytes);
}

DataFile::DataFile(DataFile &&other) noexcept = default;
DataFile &DataFile::operator=(DataFile &&other) noexcept = default;
DataFile::~DataFile() = default;

bool DataFile::readMore()
{
    if (!m_file)
        return false;
    // Nothing before the cursor is needed again: those bytes make room for the next block.
    const qsizetype kept = m_bytes->size() - m_position;
    if (m_position > 0) {
        const char *tail = m_bytes->constData() + m_position;
        if (m_bytes.use_count() == 1) {
            std::memmove(m_bytes->data(), tail, std::size_t(kept));
            m_bytes->resize(kept);
        } else {
            // A reader still holds the row read last in these bytes: the rest moves to the
            // other buffer, which nobody holds by now, and these stay as they are.
            if (!m_otherBytes || m_otherBytes.use_count() > 1)
                m_otherBytes = std::make_shared<QByteArray>();
            m_otherBytes->resize(0);
            m_otherBytes->append(tail, kept);
            std::swap(m_bytes, m_otherBytes);
        }
        m_bytesDropped += m_position;
        m_position = 0;
    }
    m_nextQuote = -1;
    m_nextNeedle = -1;
    // A row longer than a block doubles the buffer, so even a huge row costs a few reads.
    const qsizetype block =
            std::min(qMax(blockSize, kept), largestFileBytes - m_bytesDropped - kept);
    qint64 got = 0;
    if (block > 0) {
        m_bytes->resize(kept + block);
        got = m_file->read(m_bytes->data() + kept, block);
        m_bytes->resize(kept + qMax<qint64>(got, 0));
    }
    if (got <= 0) {
        m_file.reset();
        return false;
    }
    return true;
}

const QByteArray &DataFile::readToEnd()
{
    while (readMore()) {
    }
    return *m_bytes;
}

bool DataFile::has(qsizetype position)
{
    if (position < m_bytes->size())
        return true;
    if (m_file)
        m_needsMore = true;
    return false;
}

bool DataFile::atEnd()
{
    while (true) {
        m_needsMore = false;
        skipEmptyLines();
        if (!m_needsMore && m_position < m_bytes->size())
            return false;
        if (!readMore())
            return m_position >= m_bytes->size();
    }
}

RowSpans DataFile::nextRow(RowShape *shape)
{
    RowShape localShape;
    RowShape &rowShape = shape ? *shape : localShape;
    while (true) {
        const qsizetype rowStart = m_position;
        const qsizetype lineStart = m_line;
        m_needsMore = false;
        const RowSpans spans = parseRow(rowShape);
        if (!m_needsMore)
            return spans;
        // A row cut short by the end of the bytes read so far is read again with more bytes,
        // or as it stands once the file has no more.
        m_position = rowStart;
        m_line = lineStart;
        readMore();
    }
}

void DataFile::nextRowItems(RowItems &row)
{
    while (true) {
        m_needsMore = false;
        skipEmptyLines();
        const qsizetype begin = m_position;
        const qsizetype lineEnd = lineEndFrom(begin);
        // The common row is one line without quotes; any other is followed quote by quote.
        const bool plain = !m_needsMore && lineEnd < m_bytes->size() && !quoteBefore(lineEnd);
        std::optional<RowExtent> extent;
        if (plain)
            extent = RowExtent { lineEnd + 1, 1 };
        else if (!m_needsMore)
            extent = extentOfRow(*m_bytes, begin, m_file != nullptr);
        // A row that reaches the end of the bytes read may go on in the next block.
        if (!extent) {
            readMore();
            continue;
        }
        row.reset(*m_bytes, begin, lineEnd, extent->end, !plain && quoteBefore(extent->end));
        m_position = extent->end;
        m_line += extent->lineEnds;
        return;
    }
}

qsizetype DataFile::skipRowsWithout(const ByteFinder &needle, qsizetype maxRows)
{
    qsizetype skipped = 0;
    while (skipped < maxRows) {
        // Up to the line of the needle's next place or of the next quote, every line is a row
        // of its own, or empty.
        const qsizetype size = m_bytes->size();
        const qsizetype needleAt = nextNeedle(needle);
        const qsizetype stop = std::min({ needleAt, nextQuote(), size });
        const LineRun run = passOverPlainLines(*m_bytes, m_position, stop, maxRows - skipped);
        skipped += run.rows;
        m_line += run.lines;
        m_position = run.end; // the start of the line where `stop` stands, unless at the limit
        if (skipped == maxRows || stop == needleAt)
            return skipped;
        if (stop == size) {
            if (!readMore())
                return skipped;
            continue;
        }
        // A row with a quote may run over several lines; it is passed over whole unless the
        // needle stands in it.
        const std::optional<RowExtent> extent = extentOfRow(*m_bytes, m_position, m_file != nullptr);
        if (!extent) {
            readMore();
            continue;
        }
        if (needleAt < extent->end)
            return skipped;
        m_line += extent->lineEnds;
        m_position = extent->end;
        ++skipped;
    }
    return skipped;
}

qsizetype DataFile::nextNeedle(const ByteFinder &needle)
{
    // A place of the needle that runs on past the bytes read lies in no item of the whole
    // lines before it: such an item would hold a line end, which only a quoted item does, and
    // its quote stops the pass first. Reading a block forgets the place found.
    if (m_nextNeedle < m_position) {
        const qsizetype found = needle.find(*m_bytes, m_position);
        m_nextNeedle = found >= 0 ? found : std::numeric_limits<qsizetype>::max();
    }
    return m_nextNeedle;
}

bool DataFile::quoteBefore(qsizetype position)
{
    return nextQuote() < position;
}

qsizetype DataFile::nextQuote()
{
    if (m_nextQuote < m_position) {
        const qsizetype size = m_bytes->size();
        const void *quote = std::memchr(m_bytes->constData() + m_position, '"',
                                        std::size_t(size - m_position));
        m_nextQuote = quote ? static_cast<const char *>(quote) - m_bytes->constData() : size;
    }
    return m_nextQuote;
}

qsizetype DataFile::lineEndLength(qsizetype position)
{
    if (!has(position))
        return 0;
    const char *data = m_bytes->constData();
    if (data[position] == '\n')
        return 1;
    if (data[position] == '\r' && has(position + 1) && m_bytes->constData()[position + 1] == '\n')
        return 2;
    return 0;
}

void DataFile::skipEmptyLines()
{
    while (qsizetype length = lineEndLength(m_position)) {
        m_position += length;
        ++m_line;
    }
}

qsizetype DataFile::lineEndFrom(qsizetype position) const
{
    const qsizetype size = m_bytes->size();
    if (position >= size)
        return size;
    const void *found = std::memchr(m_bytes->constData() + position, '\n', size_t(size - position));
    return found ? static_cast<const char *>(found) - m_bytes->constData() : size;
}

RowSpans DataFile::parseRow(RowShape &rowShape)
{
    skipEmptyLines();
    rowShape = RowShape { m_line, m_line, 0, false };
    m_lineEnd = lineEndFrom(m_position);

    RowSpans spans {};
    while (true) {
        const ItemSpan item = readItem(rowShape);
        if (std::size_t(rowShape.itemCount) < spans.size())
            spans[std::size_t(rowShape.itemCount)] = item;
        ++rowShape.itemCount;

        if (has(m_position) && m_bytes->constData()[m_position] == ',') {
            ++m_position;
            continue;
        }
        // The row ends at its line end or at the end of the file.
        rowShape.lastLine = m_line;
        if (qsizetype length = lineEndLength(m_position)) {
            m_position += length;
            ++m_line;
        }
        return spans;
    }
}

ItemSpan DataFile::readItem(RowShape &shape)
{
    if (has(m_position) && m_bytes->constData()[m_position] == '"') {
        if (std::optional<ItemSpan> quoted = readQuotedItem())
            return *quoted;
        shape.unterminatedQuote = true;
    }
    return readUnquotedItem(m_position);
}

ItemSpan DataFile::readUnquotedItem(qsizetype start)
{
    const qsizetype size = m_bytes->size();
    const char *data = m_bytes->constData();
    if (m_lineEnd < start) // a quoted item ran over line ends
        m_lineEnd = lineEndFrom(start);
    const void *comma = std::memchr(data + start, ',', size_t(m_lineEnd - start));
    const qsizetype position = comma ? static_cast<const char *>(comma) - data : m_lineEnd;
    has(position); // notes an item that may go on in bytes not read yet
    qsizetype end = position;
    if (end < size && data[end] == '\n' && end > start && data[end - 1] == '\r')
        --end;
    m_position = end;
    return ItemSpan(start, end - start, false);
}

std::optional<ItemSpan> DataFile::readQuotedItem()
{
    const qsizetype size = m_bytes->size();
    const char *data = m_bytes->constData();
    const qsizetype start = m_position + 1;
    qsizetype position = start;
    qsizetype linesInside = 0;
    while (position < size) {
        if (data[position] == '\n') {
            ++linesInside;
        } else if (data[position] == '"') {
            if (has(position + 1) && data[position + 1] == '"') {
                position += 2;
                continue;
            }
            const qsizetype after = position + 1;
            const bool closesItem = !has(after) || data[after] == ',' || lineEndLength(after) > 0;
            if (!closesItem)
                return std::nullopt;
            m_position = after;
            m_line += linesInside;
            return ItemSpan(start, position - start, true);
        }
        ++position;
    }
    has(position);
    return std::nullopt;
}

void appendDecodedItem(QByteArrayView fileBytes, ItemSpan span, QString &text)
{
    const QByteArrayView raw = fileBytes.sliced(span.offset(), span.length());
    if (!span.quoted()) {
        appendCp932(raw, text);
        return;
    }
    // A quote is one byte in code page 932 and never part of a two-byte character, so the runs
    // between doubled quotes decode on their own; each run keeps the first quote of its pair.
    qsizetype runStart = 0;
    for (qsizetype quote = raw.indexOf('"'); quote >= 0; quote = raw.indexOf('"', runStart)) {
        appendCp932(raw.sliced(runStart, quote + 1 - runStart), text);
        runStart = quote + 2; // past the second quote of the pair
    }
    if (runStart < raw.size())
        appendCp932(raw.sliced(runStart), text);
}

QString decodeItem(QByteArrayView fileBytes, ItemSpan span)
{
    QString text;
    // Room for the longest text, so that appending allocates once and no more than it needs.
    text.reserve(span.length());
    appendDecodedItem(fileBytes, span, text);
    return text;
}

} // namespace taldoreth
