#pragma once

#include "finding.h"

#include "person_data/kanagroup.h"

#include <QList>

namespace taldoreth::check {

// Tells which rows of a group's file the program cannot reach: its browse list, its name
// search, a click in the list and the office, birthplace and phrase searches each read only so
// many rows. One finding for each limit that the file passes, on the first row beyond it.
void checkRowLimits(const KanaGroup &group, const QList<qsizetype> &rowLines, Findings &findings);

} // namespace taldoreth::check
