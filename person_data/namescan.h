#pragma once

#include "kanagroup.h"
#include "recordtable.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace taldoreth {

// Reads at most `rowLimit` rows of `file` from its first and calls `onMatch` for every row whose
// trimmed name equals the trimmed `name`, in file order; a match ends nothing. The counter
// starts at `counterStart`.
void forEachNamedRow(const QString &file, QStringView name, RecordTable &table,
    qsizetype counterStart, RowLimit rowLimit, const std::function<void(qsizetype row)> &onMatch);

} // namespace taldoreth
