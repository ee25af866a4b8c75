#include "rowpass.h"

namespace taldoreth {

void readrow(DataFile &file, RecordTable &table, qsizetype &counter)
{
    ++counter;
    table.storeRow(counter, file.nextRow());
}

void readPass(const QString &path, RecordTable &table, qsizetype counterStart, RowLimit rowLimit,
    const RowVisitor &visit)
{
    std::optional<DataFile> file = DataFile::open(path, table.releaseBytes());
    if (!file)
        return;
    table.beginPass(file->sharedBytes());
    // Rows of real data run to a few hundred bytes; room reserved beyond the rows read costs
    // address space only.
    constexpr qint64 bytesPerRowEstimate = 128;
    table.reserveRows(qsizetype(file->fileSize() / bytesPerRowEstimate) + counterStart + 2);
    qsizetype counter = counterStart;
    for (qsizetype rowsRead = 0; !file->atEnd() && (!rowLimit || rowsRead < *rowLimit);
         ++rowsRead) {
        readrow(*file, table, counter);
        if (!visit(table, counter))
            break;
    }
}

} // namespace taldoreth
