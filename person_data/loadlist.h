#pragma once

#include "kanagroup.h"
#include "namelist.h"
#include "recordtable.h"

#include <QString>

namespace taldoreth {

// The names of a data file for the browse list, in file order, empty names left out. A file of
// more rows than `listedRows` gives an empty list; reading stops at the first row beyond.
// A list of an earlier call may be handed in for its memory to be used again: a list of many
// names grows into fresh pages otherwise.
NameList loadlist(
    const QString &fname, RecordTable &table, RowLimit listedRows, NameList spare = {});

} // namespace taldoreth
