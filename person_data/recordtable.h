#pragma once

#include "datafile.h"
#include "personrecord.h"
#include "rowitems.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace taldoreth {

// The rows of the last read pass, indexed from 0 by the pass's row counter. Every reader looks
// at a row while it is the row read last, and none looks back, so only that row is kept: a
// pass over a file of any size holds one row. The other indexes of the pass read as empty.
// An item is split from the row and decoded only when somebody asks for it: most readers look
// at one or three fields of each row.
class RecordTable
{
public:
    // A pass over a new file starts: the rows of the earlier pass are gone.
    void beginPass();
    // The bytes of the last pass, for the next pass to reuse their memory, if nothing else
    // holds them. The table's rows are emptied.
    QByteArray releaseBytes();

    // Reads the file's next row into index `row`, which becomes the highest. The table holds
    // the bytes the row lies in, so that the row stays readable while the file reads on.
    void storeNextRow(qsizetype row, DataFile &file);

    qsizetype rowCount() const { return m_lastRow + 1; }
    QString text(qsizetype row, Field field) const;
    // Appends what text() gives to `text`, for a reader that gathers many items in one buffer.
    void appendText(qsizetype row, Field field, QString &text) const;
    // The item as the file holds it: not decoded, and doubled quotes still doubled.
    QByteArrayView raw(qsizetype row, Field field) const;
    PersonRecord record(qsizetype row) const;

private:
    std::shared_ptr<QByteArray> m_fileBytes = std::make_shared<QByteArray>();
    qsizetype m_lastRow = -1;
    // The items are split as they are asked for, which reading them does not change.
    mutable RowItems m_lastRowItems;
};

} // namespace taldoreth
