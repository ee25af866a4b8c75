#include "findhit.h"

#include "person_data/namescan.h"
#include "searchfiles.h"
#include "searchmode.h"

namespace taldoreth {
namespace {

void findhit(const QString &file, bool capped, QStringView selected, RecordTable &table,
             const std::function<void(qsizetype row)> &showhit)
{
    // The counter starts at 0: the first row of every file lands at index 1.
    std::optional<qsizetype> lastRow;
    if (capped)
        lastRow = searchCapRow;
    forEachNamedRow(file, selected, table, 0, lastRow, showhit);
}

} // namespace

void findhits(QStringView kop, const QString &fname, QStringView selected, RecordTable &table,
              const std::function<void(qsizetype row)> &showhit)
{
    if (kop == nameSearchKop) {
        findhit(fname, true, selected, table, showhit);
        return;
    }
    for (const SearchedFile &file : searchedFiles())
        findhit(file.fileName, file.capped, selected, table, showhit);
}

} // namespace taldoreth
