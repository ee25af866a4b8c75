#include "loadlist.h"

#include "rowpass.h"

namespace taldoreth {

QStringList loadlist(const QString &fname, RecordTable &table, RowLimit listedRows)
{
    // One row beyond the limit is read, and it empties the list.
    const RowLimit rowLimit = listedRows ? RowLimit(*listedRows + 1) : std::nullopt;
    QStringList names;
    qsizetype rowsRead = 0;
    readPass(fname, table, -1, rowLimit, [&](const RecordTable &rows, qsizetype row) {
        names.append(rows.text(row, Field::namae));
        ++rowsRead;
        return true;
    });
    if (listedRows && rowsRead > *listedRows)
        names.clear();
    // Only the empty text goes; a name of blanks is still a name.
    names.removeAll(QString());
    return names;
}

} // namespace taldoreth
