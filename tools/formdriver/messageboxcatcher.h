#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers the program's modal message boxes as a user would, with OK, and records what each
// one said.
class MessageBoxCatcher : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString title;
        QString text;
        int buttonCount = 0;
    };

    MessageBoxCatcher();

    const QList<Seen> &seen() const { return m_seen; }
    QStringList texts() const;

private:
    void answerOpenBox();

    QTimer m_timer;
    QList<Seen> m_seen;
};
