#pragma once

#include <QString>

#include <array>

namespace taldoreth {

// The files that the office, birthplace and phrase searches and a click on one of their hits
// read, in this order. The cap ends a file's scan after its 1000th row.
struct SearchedFile
{
    QString fileName;
    bool capped;
};

inline const std::array<SearchedFile, 5> &searchedFiles()
{
    static const std::array<SearchedFile, 5> files = {
        SearchedFile { QStringLiteral("ao.csv"), false },
        SearchedFile { QStringLiteral("ks.csv"), false },
        SearchedFile { QStringLiteral("tn.csv"), true },
        SearchedFile { QStringLiteral("hbp.csv"), true },
        SearchedFile { QStringLiteral("mw.csv"), true },
    };
    return files;
}

// The row index after which a capped scan ends, its counter having started at 0.
inline constexpr qsizetype searchCapRow = 1000;

} // namespace taldoreth
