#include "rowpass.h"

#include <limits>

namespace taldoreth {

void readrow(DataFile &file, RecordTable &table, qsizetype &counter)
{
    ++counter;
    table.storeNextRow(counter, file);
}

void readPass(const QString &path, RecordTable &table, qsizetype counterStart, RowLimit rowLimit,
    const RowVisitor &visit, const RawFilter &rowFilter)
{
    std::optional<DataFile> file = DataFile::open(path, table.releaseBytes());
    if (!file)
        return;
    table.beginPass();
    qsizetype counter = counterStart;
    const qsizetype maxRows = rowLimit ? *rowLimit : std::numeric_limits<qsizetype>::max();
    for (qsizetype rowsRead = 0;; ++rowsRead) {
        if (const ByteFinder *needle = rowFilter.finder()) {
            const qsizetype passed = file->skipRowsWithout(*needle, maxRows - rowsRead);
            counter += passed;
            rowsRead += passed;
        }
        if (rowsRead >= maxRows || file->atEnd())
            return;
        readrow(*file, table, counter);
        if (!visit(table, counter))
            return;
    }
}

} // namespace taldoreth
