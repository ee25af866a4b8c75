#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace taldoreth {

// One way of reading the search box, chosen in the menu "検索オプション". `kop` holds it.
struct SearchMode
{
    QString kop;          // "1" name, "2" office, "3" birthplace, "4" phrase
    QString menuItemName; // control name of its menu item
    QString menuCaption;
    QString prompt;       // caption of the label under the search box
    QString noHitMessage;
};

const std::array<SearchMode, 4> &searchModes();

inline const QString nameSearchKop = QStringLiteral("1");

// The title of every message of the search, and the message for a name query whose first
// character belongs to no group.
inline const QString searchMessageTitle = QStringLiteral("検索");
inline const QString refusedNameMessage = QStringLiteral("入力文字が不正です。");

} // namespace taldoreth
