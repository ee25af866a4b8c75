// Renders the real window on the data of the working directory, with one person shown as a
// user would pick them, and saves it as a PNG. Used for the picture in the README.

#include "browser/form1.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QScreen>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: taldoreth-screenshot OUTPUT.png NAME\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromUtf8(argv[2]);

    taldoreth::Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    auto *list = window.findChild<QListView *>(QStringLiteral("List1"));
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0),
                                                       Qt::DisplayRole, name, 1, Qt::MatchContains);
    if (found.isEmpty()) {
        std::fprintf(stderr, "no such name in the browse list\n");
        return 1;
    }
    list->scrollTo(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
    QTest::qWait(200);

    // The screen holds the title bar too when a window manager draws one.
    const QPixmap shot = window.screen()->grabWindow(0, window.frameGeometry().x(),
                                                     window.frameGeometry().y(),
                                                     window.frameGeometry().width(),
                                                     window.frameGeometry().height());
    const QPixmap picture = shot.isNull() ? window.grab() : shot;
    return picture.save(output) ? 0 : 1;
}
