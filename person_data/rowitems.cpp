#include "rowitems.h"

#include <cstring>

namespace taldoreth {

void RowItems::reset(QByteArrayView bytes, qsizetype begin, qsizetype lineEnd, qsizetype end,
                     bool hasQuotes)
{
    m_splitItems = 0;
    m_begin = begin;
    m_next = begin;
    // A CR before the LF belongs to the line end.
    const bool crBeforeLf = lineEnd < bytes.size() && lineEnd > begin && bytes[lineEnd - 1] == '\r';
    m_contentEnd = crBeforeLf ? lineEnd - 1 : lineEnd;
    m_end = end;
    m_hasQuotes = hasQuotes;
}

ItemSpan RowItems::item(QByteArrayView bytes, Field field)
{
    const auto index = static_cast<std::size_t>(field);
    while (m_splitItems <= index)
        splitNext(bytes);
    return m_spans[index];
}

void RowItems::splitNext(QByteArrayView bytes)
{
    // Past the row's last item the remaining fields stay empty.
    if (m_next > m_contentEnd) {
        for (; m_splitItems < fieldCount; ++m_splitItems)
            m_spans[m_splitItems] = ItemSpan();
        return;
    }
    const char *data = bytes.data();
    if (m_hasQuotes && m_next < m_contentEnd && data[m_next] == '"') {
        parseWhole(bytes);
        return;
    }
    const void *comma = std::memchr(data + m_next, ',', std::size_t(m_contentEnd - m_next));
    const qsizetype itemEnd = comma ? static_cast<const char *>(comma) - data : m_contentEnd;
    m_spans[m_splitItems++] = ItemSpan(m_next, itemEnd - m_next, false);
    m_next = itemEnd + 1;
}

void RowItems::parseWhole(QByteArrayView bytes)
{
    // The row parsed on its own is parsed as in its file: nothing before or after it counts.
    DataFile row(bytes.sliced(m_begin, m_end - m_begin).toByteArray());
    const RowSpans spans = row.nextRow();
    for (std::size_t field = 0; field < fieldCount; ++field) {
        const ItemSpan &span = spans[field];
        m_spans[field] = ItemSpan(m_begin + span.offset(), span.length(), span.quoted());
    }
    m_splitItems = fieldCount;
}

} // namespace taldoreth
