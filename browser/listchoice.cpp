#include "listchoice.h"

#include <QCoreApplication>
#include <QListView>
#include <QMouseEvent>

#include <utility>

namespace taldoreth {

ListChoice::ListChoice(QListView *list) : QObject(list), m_list(list), m_viewport(list->viewport())
{
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (m_inKeyPress && current.isValid())
                    Q_EMIT chosen();
            });
}

bool ListChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list)
        return filterListEvent(event);
    // Compared with the pointer kept, since events still come while the list is destroyed.
    if (watched == m_viewport)
        return filterViewportEvent(event);
    return false;
}

bool ListChoice::filterListEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (m_inKeyPress)
            return false;
        deliverWith(m_inKeyPress, event);
        return true;
    case QEvent::FocusIn: {
        if (m_inFocusIn)
            return false;
        // A list without a current entry makes its first one current when it gains focus
        // from the keyboard or the window; that is no choice, and the first arrow key should
        // then land on the first name, not the second.
        const bool hadCurrent = m_list->currentIndex().isValid();
        deliverWith(m_inFocusIn, event);
        if (!hadCurrent && !m_list->selectionModel()->hasSelection())
            m_list->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        return true;
    }
    default:
        return false;
    }
}

bool ListChoice::filterViewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        m_leftPressOnEntry = m_list->indexAt(mouse->position().toPoint()).isValid();
        return false;
    }
    case QEvent::MouseMove: {
        const Qt::MouseButtons buttons = static_cast<QMouseEvent *>(event)->buttons();
        return buttons != Qt::NoButton && !(buttons & Qt::LeftButton);
    }
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return true;
        if (!std::exchange(m_leftPressOnEntry, false))
            return false;
        // The list settles its selection on the release, and the choice is what it settles
        // on. Sent again, the release passes this filter as one without a press.
        QCoreApplication::sendEvent(m_viewport, event);
        if (m_list->currentIndex().isValid())
            Q_EMIT chosen();
        return true;
    }
    default:
        return false;
    }
}

void ListChoice::deliverWith(bool &flag, QEvent *event)
{
    flag = true;
    QCoreApplication::sendEvent(m_list, event);
    flag = false;
}

} // namespace taldoreth
