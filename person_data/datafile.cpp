#include "datafile.h"

#include "cp932.h"

#include <QFile>

#include <limits>

namespace taldoreth {

ItemSpan::ItemSpan(qsizetype offset, qsizetype length, bool quoted)
    : m_offset(quint32(offset)), m_lengthAndQuoted(quint32(length) | (quoted ? quotedFlag : 0u))
{
}

std::optional<DataFile> DataFile::open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Item offsets and lengths are kept in 32 and 31 bits to keep the table small.
    if (file.size() >= qint64(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return DataFile(std::move(bytes));
}

DataFile::DataFile(QByteArray bytes) : m_bytes(std::move(bytes)) { }

bool DataFile::atEnd()
{
    skipEmptyLines();
    return m_position >= m_bytes.size();
}

bool DataFile::atLineEnd(qsizetype position) const
{
    return lineEndLength(position) > 0;
}

qsizetype DataFile::lineEndLength(qsizetype position) const
{
    if (position >= m_bytes.size())
        return 0;
    if (m_bytes[position] == '\n')
        return 1;
    if (m_bytes[position] == '\r' && position + 1 < m_bytes.size() && m_bytes[position + 1] == '\n')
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

RowSpans DataFile::nextRow(RowShape *shape)
{
    skipEmptyLines();
    RowShape localShape;
    RowShape &rowShape = shape ? *shape : localShape;
    rowShape = RowShape { m_line, m_line, 0, false };

    RowSpans spans {};
    while (true) {
        const ItemSpan item = readItem(rowShape);
        if (std::size_t(rowShape.itemCount) < spans.size())
            spans[std::size_t(rowShape.itemCount)] = item;
        ++rowShape.itemCount;

        if (m_position < m_bytes.size() && m_bytes[m_position] == ',') {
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
    if (m_position < m_bytes.size() && m_bytes[m_position] == '"') {
        if (std::optional<ItemSpan> quoted = readQuotedItem())
            return *quoted;
        shape.unterminatedQuote = true;
    }
    return readUnquotedItem(m_position);
}

ItemSpan DataFile::readUnquotedItem(qsizetype start)
{
    qsizetype position = start;
    const qsizetype size = m_bytes.size();
    const char *data = m_bytes.constData();
    while (position < size && data[position] != ',' && data[position] != '\n')
        ++position;
    qsizetype end = position;
    if (end < size && data[end] == '\n' && end > start && data[end - 1] == '\r')
        --end;
    m_position = end;
    return ItemSpan(start, end - start, false);
}

std::optional<ItemSpan> DataFile::readQuotedItem()
{
    const qsizetype size = m_bytes.size();
    const char *data = m_bytes.constData();
    const qsizetype start = m_position + 1;
    qsizetype position = start;
    qsizetype linesInside = 0;
    while (position < size) {
        if (data[position] == '\n') {
            ++linesInside;
        } else if (data[position] == '"') {
            if (position + 1 < size && data[position + 1] == '"') {
                position += 2;
                continue;
            }
            const qsizetype after = position + 1;
            const bool closesItem = after >= size || data[after] == ',' || atLineEnd(after);
            if (!closesItem)
                return std::nullopt;
            m_position = after;
            m_line += linesInside;
            return ItemSpan(start, position - start, true);
        }
        ++position;
    }
    return std::nullopt;
}

QString decodeItem(QByteArrayView fileBytes, ItemSpan span)
{
    const QByteArrayView raw = fileBytes.sliced(span.offset(), span.length());
    if (!span.quoted() || !raw.contains('"'))
        return decodeCp932(raw);
    QByteArray unquoted;
    unquoted.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        unquoted.append(raw[i]);
        if (raw[i] == '"')
            ++i; // skip the second quote of a doubled pair
    }
    return decodeCp932(unquoted);
}

} // namespace taldoreth
