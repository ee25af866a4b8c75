#include "loadlist.h"

#include "rowpass.h"

#include <utility>

namespace taldoreth {

NameList loadlist(const QString &fname, RecordTable &table, RowLimit listedRows, NameList spare)
{
    // One row beyond the limit is read, and it empties the list.
    const RowLimit rowLimit = listedRows ? RowLimit(*listedRows + 1) : std::nullopt;
    NameList names = std::move(spare);
    names.clear();
    qsizetype rowsRead = 0;
    readPass(fname, table, -1, rowLimit, [&](const RecordTable &rows, qsizetype row) {
        ++rowsRead;
        // Only the empty name goes; a name of blanks is still a name. Decoding makes at least
        // one character of any bytes, so a name is empty exactly when its item is.
        if (!rows.raw(row, Field::namae).isEmpty()) {
            names.appendWritten([&](QString &text) { rows.appendText(row, Field::namae, text); });
        }
        return true;
    });
    if (listedRows && rowsRead > *listedRows)
        names.clear();
    return names;
}

} // namespace taldoreth
