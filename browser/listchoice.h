#pragma once

#include <QObject>

class QEvent;
class QListView;

namespace taldoreth {

// Tells when a person has chosen an entry of a list, as a classic list box's Click does: a
// left-button click (acting on the entry selected when the button comes up, so that a drag
// ends on what is shown), or a key that moves the selection (arrows, Home/End, pages,
// type-ahead). A list that only gains focus, a re-activated window, or the right and middle
// buttons choose nothing; those buttons do not even move the selection.
class ListChoice : public QObject
{
    Q_OBJECT

public:
    explicit ListChoice(QListView *list);

Q_SIGNALS:
    void chosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filterListEvent(QEvent *event);
    bool filterViewportEvent(QEvent *event);
    // Lets the list handle the event now, with `flag` raised while it does.
    void deliverWith(bool &flag, QEvent *event);

    QListView *m_list;
    QWidget *m_viewport;
    bool m_inKeyPress = false;
    bool m_inFocusIn = false;
    bool m_leftPressOnEntry = false;
};

} // namespace taldoreth
