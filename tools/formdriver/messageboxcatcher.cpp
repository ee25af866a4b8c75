#include "messageboxcatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

MessageBoxCatcher::MessageBoxCatcher()
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxCatcher::answerOpenBox);
    m_timer.start(10);
}

QStringList MessageBoxCatcher::texts() const
{
    QStringList texts;
    for (const Seen &box : m_seen)
        texts.append(box.text);
    return texts;
}

void MessageBoxCatcher::answerOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    const QList<QAbstractButton *> buttons = box->buttons();
    m_seen.append({ box->windowTitle(), box->text(), int(buttons.size()) });
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->reject();
}
