#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace taldoreth {

// How far a reader reads a data file: at most so many rows from its first; nothing: every row.
using RowLimit = std::optional<qsizetype>;

// A group of persons by the first katakana of their Japanese name, with its data file and the
// button of the kana index that shows it.
struct KanaGroup
{
    struct Range
    {
        char16_t first;
        char16_t last;
    };

    QString caption; // the button's caption
    QString buttonName; // the button's control name
    QString fileName; // the data file, relative to the working directory
    std::vector<Range> initials; // the first characters of its names, inclusive ranges
    // The browse list shows a file of at most this many rows; a longer file lists nothing.
    RowLimit listedRows;
    // The office, birthplace and phrase searches, and a click on one of their hits, read at
    // most this many rows of the file.
    RowLimit searchedRows;
};

// The five groups, in the order in which the searches read their files.
const std::array<KanaGroup, 5> &kanaGroups();

// The group whose data file this is; none for another file name.
const KanaGroup *groupOfFile(QStringView fileName);

// The readers whose limit is the same for every file. The name search reads at most this many
// rows of its group's file,
inline constexpr qsizetype nameSearchedRows = 999;
// a click in the browse list reads at most this many rows of the list's file,
inline constexpr qsizetype browseClickedRows = 1001;
// and a click on a hit of the name search at most this many rows of the file it searched.
inline constexpr qsizetype nameHitClickedRows = 1000;

// The data file of the group to which a typed name's first character belongs; none for an
// empty text or a character of no group.
std::optional<QString> findgroup(QStringView query);

} // namespace taldoreth
