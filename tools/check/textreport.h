#pragma once

#include "foldercheck.h"

#include <QLocale>
#include <QString>

namespace taldoreth::check {

// The report for people: the rows of each file, one line for each finding with its severity
// ("ao.csv:12: 誤り: ...", "ao.csv:12: notice: ..."), and a closing count of each severity.
QString textReport(const Report &report, QLocale::Language language);

} // namespace taldoreth::check
