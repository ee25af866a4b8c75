#include "namescan.h"

#include "rawfilter.h"
#include "rowpass.h"
#include "trim.h"

namespace taldoreth {

void forEachNamedRow(const QString &file, QStringView name, RecordTable &table,
    qsizetype counterStart, RowLimit rowLimit, const std::function<void(qsizetype row)> &onMatch)
{
    const QString wanted = trimmed(name);
    const RawFilter filter(wanted);
    readPass(file, table, counterStart, rowLimit, [&](const RecordTable &rows, qsizetype row) {
        if (filter.mayHold(rows.raw(row, Field::namae))
            && trimmedView(rows.text(row, Field::namae)) == wanted)
            onMatch(row);
        return true;
    }, filter);
}

} // namespace taldoreth
