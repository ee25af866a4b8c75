// Renders the real window on the data of the working directory, with one person shown as a
// user would pick them, and saves it as a PNG. Used for the picture in the README.

#include "formdriver.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: taldoreth-screenshot OUTPUT.png NAME\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromUtf8(argv[2]);

    try {
        FormDriver form;
        const QStringList names = form.names(QStringLiteral("List1"));
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&](const QString &each) { return each.contains(name); });
        if (found == names.end()) {
            std::fprintf(stderr, "no such name in the browse list\n");
            return 1;
        }
        form.clickName(QStringLiteral("List1"), int(found - names.begin()));
        QTest::qWait(200);

        // The screen holds the title bar too when a window manager draws one.
        const QWidget &window = form.window();
        const QPixmap shot = window.screen()->grabWindow(0, window.frameGeometry().x(),
                                                         window.frameGeometry().y(),
                                                         window.frameGeometry().width(),
                                                         window.frameGeometry().height());
        const QPixmap picture = shot.isNull() ? form.window().grab() : shot;
        return picture.save(output) ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "taldoreth-screenshot: %s\n", error.what());
        return 1;
    }
}
