#pragma once

#include "datafile.h"
#include "personrecord.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace taldoreth {

// The rows of the last read pass, indexed from 0. A row keeps where its items lie in the bytes
// of its file, and an item is decoded only when somebody asks for it: most readers look at one
// or three fields of each row.
class RecordTable
{
public:
    // A pass over a new file starts: the table holds that file's bytes from now on. Rows left
    // by the earlier pass are emptied, since their items lay in bytes the table no longer has.
    void beginPass(std::shared_ptr<QByteArray> fileBytes);
    // The bytes of the last pass, for the next pass to reuse their memory, if nothing else
    // holds them. The table's rows are emptied.
    QByteArray releaseBytes();

    // Grows or shrinks the table so that its highest index is `row`, and stores the row there.
    // Growing is amortised, so a pass over many rows costs linear time.
    void storeRow(qsizetype row, const RowSpans &spans);
    // Room for this many rows, so that a large pass does not copy the table as it grows.
    void reserveRows(qsizetype rows);

    qsizetype rowCount() const { return qsizetype(m_rows.size()); }
    QString text(qsizetype row, Field field) const;
    // The item as the file holds it: not decoded, and doubled quotes still doubled.
    QByteArrayView raw(qsizetype row, Field field) const;
    PersonRecord record(qsizetype row) const;

private:
    std::shared_ptr<QByteArray> m_fileBytes = std::make_shared<QByteArray>();
    std::vector<RowSpans> m_rows;
};

} // namespace taldoreth
