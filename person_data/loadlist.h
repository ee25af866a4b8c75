#pragma once

#include "recordtable.h"

#include <QString>
#include <QStringList>

namespace taldoreth {

// The names of a data file for the browse list, in file order, empty names left out. With the
// cap, a file of more than 1000 rows gives an empty list: reading stops at the 1001st row.
QStringList loadlist(const QString &fname, RecordTable &table, bool capped);

} // namespace taldoreth
