#include "rowpass.h"

namespace taldoreth {

void readrow(DataFile &file, RecordTable &table, qsizetype &counter)
{
    ++counter;
    table.resizeTo(counter);
    table.setRow(counter, file.nextRow());
}

void readPass(const QString &path, RecordTable &table, qsizetype counterStart,
              const RowVisitor &visit)
{
    std::optional<DataFile> file = DataFile::open(path, table.releaseBytes());
    if (!file)
        return;
    table.beginPass(file->sharedBytes());
    qsizetype counter = counterStart;
    while (!file->atEnd()) {
        readrow(*file, table, counter);
        if (!visit(table, counter))
            break;
    }
}

} // namespace taldoreth
