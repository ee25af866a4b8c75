#include "browser/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Taldoreth"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.taldoreth.Taldoreth"));

    taldoreth::Form1 window;
    window.show();
    return application.exec();
}
