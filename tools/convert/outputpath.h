#pragma once

#include "conversion.h"

#include <QString>

namespace taldoreth::convert {

// Where a conversion writes when no output is named: beside the input, with ".utf8" put before
// the extension for UTF-8 ("ao.csv" gives "ao.utf8.csv") and taken out again for code page 932
// ("ao.utf8.csv" gives "ao.csv"). A UTF-8 input without ".utf8" in its name gets ".cp932"
// instead ("notes.txt" gives "notes.cp932.txt"), so that the default never names the input.
QString defaultOutputPath(const QString &input, Direction direction);

// Where --in-place keeps the file it replaces.
QString backupPath(const QString &input);

} // namespace taldoreth::convert
