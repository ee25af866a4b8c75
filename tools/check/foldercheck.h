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

// Whether the file system tells file names apart by case: Windows and macOS do not, unless
// set up to.
inline constexpr Qt::CaseSensitivity nativeFileNameCase =
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif

// Checks a data folder as the program would read it from its working directory. Nothing when
// the folder itself cannot be read. `fileNameCase` is how the folder's file system compares
// names: a picture that a row names in other letter case is still that row's picture where
// case does not count.
std::optional<Report> checkFolder(const QString &folder,
                                  Qt::CaseSensitivity fileNameCase = nativeFileNameCase);

} // namespace taldoreth::check
