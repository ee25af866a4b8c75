#pragma once

#include "finding.h"

#include <QByteArrayView>

namespace taldoreth::check {

// Finds the bytes of a data file that are not code page 932, one finding for each line that
// holds any. A file that is UTF-8 throughout gets a single finding instead, since every one of
// its Japanese characters would be a fault of its own; the result then is false, and the rows
// are not worth checking.
bool checkBytes(const QString &file, QByteArrayView bytes, Findings &findings);

} // namespace taldoreth::check
