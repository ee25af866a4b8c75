#pragma once

#include "browser/form1.h"
#include "messageboxcatcher.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>

class QListView;

// Drives the real window as a user does: presses buttons, picks menu items, types, clicks
// names in the lists, answers message boxes, and reads what the window shows.
class FormDriver
{
public:
    FormDriver();
    ~FormDriver();

    taldoreth::Form1 &window() { return *m_window; }
    QWidget *control(const QString &name) const;

    void press(const QString &buttonName);
    void choose(const QString &menuActionName);
    void typeQuery(const QString &text);
    void search(const QString &kop, const QString &query);
    void clickName(const QString &listName, int row);
    // Scrolls a row of a list into view, as a user does before clicking it.
    void bringIntoView(const QString &listName, int row);

    QStringList names(const QString &listName) const;
    // The row of the list's current entry; -1 when there is none.
    int currentRow(const QString &listName) const;
    bool isShown(const QString &name) const;
    QString text(const QString &boxName) const;
    // The colour in the middle of the portrait; invalid when no picture is shown.
    QColor portraitColour() const;
    // Every message box the window opened, answered with OK.
    const QList<MessageBoxCatcher::Seen> &messages() const { return m_messages.seen(); }

private:
    QListView *list(const QString &name) const;

    MessageBoxCatcher m_messages;
    std::unique_ptr<taldoreth::Form1> m_window;
};
