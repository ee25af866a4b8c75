#include "searchmode.h"

namespace taldoreth {

const std::array<SearchMode, 4> &searchModes()
{
    static const std::array<SearchMode, 4> modes = {
        SearchMode { SearchKind::Name, QStringLiteral("1"), QStringLiteral("mnunamae"), QStringLiteral("名前検索"),
                     QStringLiteral("名前を入力"),
                     QStringLiteral("その名前の人物は見つかりません。") },
        SearchMode { SearchKind::Office, QStringLiteral("2"), QStringLiteral("mnukani"), QStringLiteral("官職検索"),
                     QStringLiteral("官職を入力"),
                     QStringLiteral("その官職の人物は見つかりません。") },
        SearchMode { SearchKind::Birthplace, QStringLiteral("3"), QStringLiteral("mnusyu"), QStringLiteral("出身地検索"),
                     QStringLiteral("地名を入力"),
                     QStringLiteral("その出身地の人物は見つかりません。") },
        SearchMode { SearchKind::Phrase, QStringLiteral("4"), QStringLiteral("mnugoku"), QStringLiteral("語句検索"),
                     QStringLiteral("語句を入力"), QStringLiteral("その語句は見つかりません。") },
    };
    return modes;
}

const SearchMode &searchMode(SearchKind kind)
{
    return searchModes()[std::size_t(kind)];
}

} // namespace taldoreth
