#include "rowlimits.h"

namespace taldoreth::check {
namespace {

void reportRowsBeyond(Fault fault, RowLimit rowLimit, const QString &fileName,
    const QList<qsizetype> &rowLines, Findings &findings)
{
    if (!rowLimit)
        return;
    const qsizetype rowsBeyond = rowLines.size() - *rowLimit;
    if (rowsBeyond > 0)
        findings.append({ fault, fileName, rowLines[*rowLimit], 0, {}, {}, rowsBeyond });
}

} // namespace

void checkRowLimits(const KanaGroup &group, const QList<qsizetype> &rowLines, Findings &findings)
{
    const bool listEmpty = group.listedRows && rowLines.size() > *group.listedRows;
    if (listEmpty)
        findings.append({ Fault::browseListEmpty, group.fileName, rowLines[*group.listedRows], 0,
            {}, {}, rowLines.size() });
    reportRowsBeyond(Fault::beyondNameSearch, nameSearchedRows, group.fileName, rowLines, findings);
    // An empty list has no rows to click.
    if (!listEmpty)
        reportRowsBeyond(Fault::beyondClick, browseClickedRows, group.fileName, rowLines, findings);
    reportRowsBeyond(Fault::beyondSearch, group.searchedRows, group.fileName, rowLines, findings);
}

} // namespace taldoreth::check
