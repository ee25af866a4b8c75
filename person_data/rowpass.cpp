#include "rowpass.h"

namespace taldoreth {

void readrow(DataFile &file, RecordTable &table, qsizetype &counter)
{
    ++counter;
    file.nextRowItems(table.rowToStore(counter));
}

void readPass(const QString &path, RecordTable &table, qsizetype counterStart, RowLimit rowLimit,
    const RowVisitor &visit, const RawFilter &rowFilter)
{
    std::optional<DataFile> file = DataFile::open(path, table.releaseBytes());
    if (!file)
        return;
    table.beginPass(file->sharedBytes());
    qsizetype counter = counterStart;
    for (qsizetype rowsRead = 0; !file->atEnd() && (!rowLimit || rowsRead < *rowLimit);
         ++rowsRead) {
        readrow(*file, table, counter);
        if (const ByteFinder *needle = rowFilter.finder(); needle && !file->lastRowMayHold(*needle))
            continue;
        if (!visit(table, counter))
            break;
    }
}

} // namespace taldoreth
