#include "rowlimits.h"

#include <algorithm>

namespace taldoreth::check {
namespace {

bool searchIsCapped(const QString &fileName)
{
    const auto &files = searchedFiles();
    return std::any_of(files.begin(), files.end(), [&](const SearchedFile &file) {
        return file.fileName == fileName && file.capped;
    });
}

void reportRowsBeyond(Fault fault, qsizetype lastRow, const QString &fileName,
                      const QList<qsizetype> &rowLines, Findings &findings)
{
    const qsizetype rowsBeyond = rowLines.size() - lastRow;
    if (rowsBeyond > 0)
        findings.append({ fault, fileName, rowLines[lastRow], 0, {}, {}, rowsBeyond });
}

} // namespace

void checkRowLimits(const KanaGroup &group, const QList<qsizetype> &rowLines, Findings &findings)
{
    const bool listEmpty = group.listCapped && rowLines.size() > lastListedRow;
    if (listEmpty)
        findings.append({ Fault::browseListEmpty, group.fileName, rowLines[lastListedRow], 0, {},
                          {}, rowLines.size() });
    reportRowsBeyond(Fault::beyondNameSearch, lastNameSearchRow, group.fileName, rowLines,
                     findings);
    // An empty list has no rows to click.
    if (!listEmpty)
        reportRowsBeyond(Fault::beyondClick, lastClickedRow, group.fileName, rowLines, findings);
    if (searchIsCapped(group.fileName))
        reportRowsBeyond(Fault::beyondSearch, lastSearchedRow, group.fileName, rowLines,
                         findings);
}

} // namespace taldoreth::check
