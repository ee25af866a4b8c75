#include "rowitems.h"

#include <cstring>

namespace taldoreth {

RowItems RowItems::plain(qsizetype begin, qsizetype end)
{
    RowItems items;
    items.m_splitItems = 0;
    items.m_next = begin;
    items.m_end = end;
    return items;
}

RowItems RowItems::split(const RowSpans &spans)
{
    RowItems items;
    items.m_spans = spans;
    return items;
}

ItemSpan RowItems::item(QByteArrayView rowBytes, Field field)
{
    const auto index = static_cast<std::size_t>(field);
    while (m_splitItems <= index)
        splitNext(rowBytes);
    return m_spans[index];
}

void RowItems::splitNext(QByteArrayView rowBytes)
{
    // Past the row's last item the remaining fields stay empty.
    if (m_next > m_end) {
        m_splitItems = fieldCount;
        return;
    }
    const char *data = rowBytes.data();
    const void *comma = std::memchr(data + m_next, ',', std::size_t(m_end - m_next));
    const qsizetype itemEnd = comma ? static_cast<const char *>(comma) - data : m_end;
    m_spans[m_splitItems++] = ItemSpan(m_next, itemEnd - m_next, false);
    m_next = itemEnd + 1;
}

} // namespace taldoreth
