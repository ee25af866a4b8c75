#pragma once

#include "person_data/recordtable.h"
#include "searchmode.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace taldoreth {

// Finds a listed hit again: every row whose trimmed name equals the trimmed `selected`, in the
// file `fname` in the name search's mode and in all five files otherwise, each passed to
// `showhit` in scan order.
void findhits(SearchKind kind, const QString &fname, QStringView selected, RecordTable &table,
              const std::function<void(qsizetype row)> &showhit);

} // namespace taldoreth
