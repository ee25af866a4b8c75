#pragma once

#include "foldercheck.h"

#include <QLocale>
#include <QString>

namespace taldoreth::check {

// The report for people: the rows of each file, one line for each finding ("ao.csv:12: ..."),
// and a closing count.
QString textReport(const Report &report, QLocale::Language language);

} // namespace taldoreth::check
