#pragma once

#include "finding.h"

#include <QLocale>
#include <QString>

namespace taldoreth::check {

// What a finding means to a data keeper, in Japanese or English, without its file and line.
QString describe(const Finding &finding, QLocale::Language language);

// How the text report marks a finding's severity: "誤り" or "注意", "error" or "notice".
QString severityLabel(Severity severity, QLocale::Language language);

// Where a finding is, as compilers and editors write it: "ao.csv:12:5", "ao.csv:12", "ao.csv".
QString placeOf(const Finding &finding);

} // namespace taldoreth::check
