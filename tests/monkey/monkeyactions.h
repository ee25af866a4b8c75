#pragma once

#include <QRandomGenerator>
#include <QString>

#include <vector>

// What a user (or, between the user's actions, another program) does to the window and its
// folder. Every choice is made when the action is made, so that a sequence plays the same way
// each time, and what an action points at (a row, a file) is taken modulo what there is, so
// that a sequence with actions removed still plays.
struct MonkeyAction
{
    enum class Kind {
        kana,           // a kana button, `number` 0 to 4
        mode,           // a search mode of the menu, `number` 0 to 3
        type,           // `text` typed into the search box in place of what it held
        searchButton,   // Command12
        enter,          // Return, or Enter on the keypad when `number` is odd
        click,          // a left click on entry `number` of the list shown
        key,            // an arrow, Home or End key (`number` 0 to 3) in the list shown
        clickAfter,     // `inner` posted first, then a click on entry `number`: it runs inside
                        // the click's yield
        changeFolder,   // `number` says how `file` is changed, `seed` what is written
    };
    enum class Change { flipBytes, appendRows, replaceRows, remove, restore, junkPicture, special };

    Kind kind = Kind::kana;
    int number = 0;
    int inner = 0; // for clickAfter: 0-4 a kana button, 5-8 a mode, 9 Command12, 10 Return
    int file = 0;
    quint64 seed = 0;
    QString text;
};

std::vector<MonkeyAction> randomActions(QRandomGenerator &random, int count);
QString describe(const MonkeyAction &action);

// Changes the folder (the working directory) as `action` says; `sample` is the untouched
// sample folder.
void changeFolder(const MonkeyAction &action, const QString &sample);
