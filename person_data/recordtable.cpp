#include "recordtable.h"

#include "largepages.h"

namespace taldoreth {

void RecordTable::beginPass(std::shared_ptr<QByteArray> fileBytes)
{
    m_fileBytes = std::move(fileBytes);
    m_rows.clear();
}

QByteArray RecordTable::releaseBytes()
{
    m_rows.clear();
    QByteArray spare;
    if (m_fileBytes.use_count() == 1)
        spare = std::move(*m_fileBytes);
    m_fileBytes = std::make_shared<QByteArray>();
    return spare;
}

void RecordTable::storeRow(qsizetype row, const RowSpans &spans)
{
    // The usual case, the next row of a pass, is written once instead of emptied and written.
    if (std::size_t(row) == m_rows.size()) {
        m_rows.push_back(spans);
        return;
    }
    m_rows.resize(std::size_t(row) + 1);
    m_rows.back() = spans;
}

void RecordTable::reserveRows(qsizetype rows)
{
    if (std::size_t(rows) <= m_rows.capacity())
        return;
    m_rows.reserve(std::size_t(rows));
    adviseLargePages(m_rows.data(), qsizetype(m_rows.capacity() * sizeof(RowSpans)));
}

QString RecordTable::text(qsizetype row, Field field) const
{
    const ItemSpan span = m_rows.at(std::size_t(row))[static_cast<std::size_t>(field)];
    return decodeItem(*m_fileBytes, span);
}

QByteArrayView RecordTable::raw(qsizetype row, Field field) const
{
    const ItemSpan span = m_rows.at(std::size_t(row))[static_cast<std::size_t>(field)];
    return QByteArrayView(*m_fileBytes).sliced(span.offset(), span.length());
}

PersonRecord RecordTable::record(qsizetype row) const
{
    PersonRecord person;
    for (std::size_t field = 0; field < fieldCount; ++field)
        person.fields[field] = text(row, static_cast<Field>(field));
    return person;
}

} // namespace taldoreth
