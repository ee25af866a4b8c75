#include "recordtable.h"

namespace taldoreth {

void RecordTable::beginPass()
{
    m_lastRow = -1;
    m_lastRowItems = {};
}

QByteArray RecordTable::releaseBytes()
{
    m_lastRow = -1;
    m_lastRowItems = {};
    QByteArray spare;
    if (m_fileBytes.use_count() == 1)
        spare = std::move(*m_fileBytes);
    m_fileBytes = std::make_shared<QByteArray>();
    return spare;
}

void RecordTable::storeNextRow(qsizetype row, DataFile &file)
{
    m_lastRow = row;
    file.nextRowItems(m_lastRowItems);
    // The bytes change only when a block is read, once in thousands of rows.
    if (m_fileBytes != file.sharedBytes())
        m_fileBytes = file.sharedBytes();
}

QString RecordTable::text(qsizetype row, Field field) const
{
    if (row != m_lastRow)
        return {};
    return decodeItem(*m_fileBytes, m_lastRowItems.item(*m_fileBytes, field));
}

void RecordTable::appendText(qsizetype row, Field field, QString &text) const
{
    if (row != m_lastRow)
        return;
    appendDecodedItem(*m_fileBytes, m_lastRowItems.item(*m_fileBytes, field), text);
}

QByteArrayView RecordTable::raw(qsizetype row, Field field) const
{
    if (row != m_lastRow)
        return {};
    const ItemSpan span = m_lastRowItems.item(*m_fileBytes, field);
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
