#include "recordtable.h"

namespace taldoreth {

void RecordTable::beginPass(std::shared_ptr<QByteArray> fileBytes)
{
    m_fileBytes = std::move(fileBytes);
    std::fill(m_rows.begin(), m_rows.end(), RowSpans {});
}

QByteArray RecordTable::releaseBytes()
{
    std::fill(m_rows.begin(), m_rows.end(), RowSpans {});
    QByteArray spare;
    if (m_fileBytes.use_count() == 1)
        spare = std::move(*m_fileBytes);
    m_fileBytes = std::make_shared<QByteArray>();
    return spare;
}

void RecordTable::resizeTo(qsizetype highestIndex)
{
    m_rows.resize(std::size_t(highestIndex + 1));
}

void RecordTable::setRow(qsizetype row, const RowSpans &spans)
{
    m_rows.at(std::size_t(row)) = spans;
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
