#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace taldoreth {

// What the search box is read as; the window's `kop` holds one.
enum class SearchKind { Name, Office, Birthplace, Phrase };

// One way of reading the search box, chosen in the menu "検索オプション".
struct SearchMode
{
    SearchKind kind;
    QString kop;          // the mode as text, as the window reports it: "1" to "4"
    QString menuItemName; // control name of its menu item
    QString menuCaption;
    QString prompt;       // caption of the label under the search box
    QString noHitMessage;
};

const std::array<SearchMode, 4> &searchModes();
const SearchMode &searchMode(SearchKind kind);

// The title of every message of the search, and the message for a name query whose first
// character belongs to no group.
inline const QString searchMessageTitle = QStringLiteral("検索");
inline const QString refusedNameMessage = QStringLiteral("入力文字が不正です。");

} // namespace taldoreth
