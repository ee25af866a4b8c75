#pragma once

#include "finding.h"

#include "person_data/kanagroup.h"
#include "search/searchfiles.h"

#include <QList>

namespace taldoreth::check {

// The limits in rows counted from 1, as the program's readers stop.
// A capped browse list reads up to the row after this one and then shows nothing at all.
inline constexpr qsizetype lastListedRow = 1000;
// The name search starts its row counter at 1 and stops at 1000, so it sees 999 rows.
inline constexpr qsizetype lastNameSearchRow = 999;
// A click in the browse list looks for the name in row indexes 0 to 1000.
inline constexpr qsizetype lastClickedRow = 1001;
// The capped office, birthplace and phrase scans stop after this row.
inline constexpr qsizetype lastSearchedRow = searchCapRow;

// Tells which rows of a group's file the program cannot reach: its browse list, its name
// search, a click in the list and the office, birthplace and phrase searches each read only so
// many rows. One finding for each limit that the file passes, on the first row beyond it.
void checkRowLimits(const KanaGroup &group, const QList<qsizetype> &rowLines, Findings &findings);

} // namespace taldoreth::check
