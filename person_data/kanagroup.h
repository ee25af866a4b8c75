#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace taldoreth {

// A group of persons by the first katakana of their Japanese name, with its data file and the
// button of the kana index that shows it.
struct KanaGroup
{
    struct Range
    {
        char16_t first;
        char16_t last;
    };

    QString caption;    // the button's caption
    QString buttonName; // the button's control name
    QString fileName;   // the data file, relative to the working directory
    bool listCapped;    // whether its browse list holds at most 1000 rows
    std::vector<Range> initials; // the first characters of its names, inclusive ranges
};

const std::array<KanaGroup, 5> &kanaGroups();

// The data file of the group to which a typed name's first character belongs; none for an
// empty text or a character of no group.
std::optional<QString> findgroup(QStringView query);

} // namespace taldoreth
