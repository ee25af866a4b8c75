#include "findhit.h"

#include "person_data/kanagroup.h"
#include "person_data/namescan.h"

namespace taldoreth {

void findhits(SearchKind kind, const QString &fname, QStringView selected, RecordTable &table,
              const std::function<void(qsizetype row)> &showhit)
{
    // The counter starts at 0: the first row of every file lands at index 1.
    if (kind == SearchKind::Name) {
        forEachNamedRow(fname, selected, table, 0, nameHitClickedRows, showhit);
        return;
    }
    for (const KanaGroup &group : kanaGroups())
        forEachNamedRow(group.fileName, selected, table, 0, group.searchedRows, showhit);
}

} // namespace taldoreth
