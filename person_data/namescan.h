#pragma once

#include "recordtable.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace taldoreth {

// Reads `file` from its first row and calls `onMatch` for every row whose trimmed name equals
// the trimmed `name`, in file order; a match ends nothing. The counter starts at
// `counterStart`; with `lastRow`, reading ends after the row of that index.
void forEachNamedRow(const QString &file, QStringView name, RecordTable &table,
                     qsizetype counterStart, std::optional<qsizetype> lastRow,
                     const std::function<void(qsizetype row)> &onMatch);

} // namespace taldoreth
