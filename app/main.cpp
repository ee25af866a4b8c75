#include "startfolder.h"
#include "browser/form1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>

#include <cstdio>

namespace {

int refuse(const QString &problem)
{
    std::fprintf(stderr, "taldoreth: %s\n", qPrintable(problem));
    return 2;
}

// The user's own folder, made from the sample on first start. If it cannot be made, the
// window opens on the working directory, and says so, since the user asked for neither.
void openUserDataFolder()
{
    const QString folder = taldoreth::userDataFolder();
    if (taldoreth::prepareUserDataFolder(folder, taldoreth::installedSampleFolder())
        && QDir::setCurrent(folder))
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Database of Taldoreth"),
                    QStringLiteral("データのフォルダー %1 を作れませんでした。\n"
                                   "作業フォルダー %2 のデータを開きます。")
                            .arg(QDir::toNativeSeparators(folder),
                                 QDir::toNativeSeparators(QDir::currentPath())),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Taldoreth"));
    QApplication::setApplicationVersion(QStringLiteral(TALDORETH_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.taldoreth.Taldoreth"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("A reference database of historical persons of antiquity."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption userData(
            QStringLiteral("user-data"),
            QStringLiteral("Open your own data folder, made from the sample on first start."));
    parser.addOption(userData);
    parser.addPositionalArgument(
            QStringLiteral("FOLDER"),
            QStringLiteral("The folder of the data files (the working directory if none)."),
            QStringLiteral("[FOLDER]"));
    parser.process(application);

    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return refuse(QStringLiteral("name one FOLDER at most"));
    if (!folders.isEmpty() && parser.isSet(userData))
        return refuse(QStringLiteral("name a FOLDER or --user-data, not both"));
    if (!folders.isEmpty()) {
        if (std::optional<QString> problem = taldoreth::folderProblem(folders.first()))
            return refuse(*problem);
        if (!QDir::setCurrent(folders.first()))
            return refuse(QStringLiteral("cannot open the folder: %1").arg(folders.first()));
    } else if (parser.isSet(userData)) {
        openUserDataFolder();
    }

    taldoreth::Form1 window;
    window.show();
    return application.exec();
}
