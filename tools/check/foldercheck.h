#pragma once

#include "finding.h"

#include <QList>
#include <QString>

#include <optional>

namespace taldoreth::check {

struct FileSummary
{
    QString file;
    std::optional<qsizetype> rows; // nothing when the file is missing or unreadable
};

struct Report
{
    QString folder;            // absolute
    QList<FileSummary> files;  // the five data files in the order of the kana index
    Findings findings;         // by file in that order, then pictures; by line within a file
};

// Checks a data folder as the program would read it from its working directory. Nothing when
// the folder itself cannot be read.
std::optional<Report> checkFolder(const QString &folder);

} // namespace taldoreth::check
