#include "formdriver.h"

#include "browser/namelistmodel.h"
#include "search/searchmode.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <stdexcept>

FormDriver::FormDriver() : m_window(std::make_unique<taldoreth::Form1>())
{
    m_window->show();
    // Polled without pauses, so that a timing of the start-up holds no waiting of its own.
    const QDeadlineTimer deadline(10'000);
    while (!m_window->windowHandle() || !m_window->windowHandle()->isExposed()) {
        if (deadline.hasExpired())
            throw std::runtime_error("the window did not show");
        QCoreApplication::processEvents();
    }
}

FormDriver::~FormDriver() = default;

QWidget *FormDriver::control(const QString &name) const
{
    auto *widget = m_window->findChild<QWidget *>(name);
    if (!widget)
        throw std::runtime_error("no control named " + name.toStdString());
    return widget;
}

void FormDriver::press(const QString &buttonName)
{
    QTest::mouseClick(control(buttonName), Qt::LeftButton);
}

void FormDriver::choose(const QString &menuActionName)
{
    auto *action = m_window->findChild<QAction *>(menuActionName);
    if (!action)
        throw std::runtime_error("no menu item named " + menuActionName.toStdString());
    action->trigger();
}

void FormDriver::typeQuery(const QString &text)
{
    auto *box = qobject_cast<QLineEdit *>(control("kensaku"));
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(box, char(character.unicode()));
            continue;
        }
        // Japanese text arrives from an input method as committed text, not as key presses.
        QInputMethodEvent commit;
        commit.setCommitString(QString(character));
        QCoreApplication::sendEvent(box, &commit);
    }
}

void FormDriver::search(const QString &kop, const QString &query)
{
    for (const taldoreth::SearchMode &mode : taldoreth::searchModes()) {
        if (mode.kop == kop)
            choose(mode.menuItemName);
    }
    typeQuery(query);
    press("Command12");
}

void FormDriver::clickName(const QString &listName, int row)
{
    bringIntoView(listName, row);
    QListView *view = list(listName);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, 0)).center());
}

void FormDriver::bringIntoView(const QString &listName, int row)
{
    list(listName)->scrollTo(list(listName)->model()->index(row, 0));
}

QStringList FormDriver::names(const QString &listName) const
{
    QStringList names;
    const QAbstractItemModel *model = list(listName)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data(taldoreth::NameListModel::fullNameRole).toString());
    return names;
}

int FormDriver::currentRow(const QString &listName) const
{
    return list(listName)->currentIndex().row();
}

bool FormDriver::isShown(const QString &name) const
{
    return control(name)->isVisible();
}

QString FormDriver::text(const QString &boxName) const
{
    QWidget *box = control(boxName);
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->toPlainText();
    return qobject_cast<QLabel *>(box)->text();
}

QColor FormDriver::portraitColour() const
{
    const QPixmap picture = qobject_cast<QLabel *>(control("Image1"))->pixmap();
    if (picture.isNull())
        return {};
    const QImage image = picture.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QListView *FormDriver::list(const QString &name) const
{
    return qobject_cast<QListView *>(control(name));
}
