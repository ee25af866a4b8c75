#pragma once

#include "datafile.h"
#include "kanagroup.h"
#include "rawfilter.h"
#include "recordtable.h"

#include <QString>

#include <functional>

namespace taldoreth {

// Advances the row counter, grows the table to it and stores the file's next row there.
void readrow(DataFile &file, RecordTable &table, qsizetype &counter);

// What a reader does with each row it has read; false ends the pass.
using RowVisitor = std::function<bool(const RecordTable &table, qsizetype row)>;

// One read pass, the loop that every reader of a data file shares: open the file, then, while
// it is not at its end and fewer than `rowLimit` rows were read, `readrow` and visit the row.
// The counter starts at `counterStart`, so the first row lands at index counterStart + 1. A
// file that cannot be opened gives no rows. A row whose bytes `rowFilter` rules out is counted,
// but neither stored nor visited.
void readPass(const QString &path, RecordTable &table, qsizetype counterStart, RowLimit rowLimit,
    const RowVisitor &visit, const RawFilter &rowFilter = RawFilter());

} // namespace taldoreth
