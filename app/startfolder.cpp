#include "startfolder.h"

#include "person_data/kanagroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace taldoreth {
namespace {

const QString pictureFolderName = QStringLiteral("ga");

bool copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    char block[64 * 1024];
    for (qint64 got; (got = source.read(block, sizeof block)) > 0;) {
        if (target.write(block, got) != got)
            return false;
    }
    return source.atEnd() && target.flush();
}

// Copies the regular files of a folder tree; links and devices of the sample are not copied.
bool copyPictureFolder(const QString &from, const QString &to)
{
    if (!QFileInfo(from).isDir())
        return true;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    if (!QDir().mkpath(to))
        return false;
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = to + u'/' + QDir(from).relativeFilePath(entry.filePath());
        const bool copied = entry.isDir() ? QDir().mkpath(target)
                : entry.isFile()          ? copyFile(entry.filePath(), target)
                                          : true;
        if (!copied)
            return false;
    }
    return true;
}

bool copySample(const QString &sample, const QString &to)
{
    for (const KanaGroup &group : kanaGroups()) {
        const QFileInfo source(sample + u'/' + group.fileName);
        if (source.isFile() && !copyFile(source.filePath(), to + u'/' + group.fileName))
            return false;
    }
    return copyPictureFolder(sample + u'/' + pictureFolderName, to + u'/' + pictureFolderName);
}

} // namespace

std::optional<QString> folderProblem(const QString &path)
{
    const QFileInfo folder(path);
    if (!folder.exists())
        return QStringLiteral("no such folder: %1").arg(path);
    if (!folder.isDir())
        return QStringLiteral("not a folder: %1").arg(path);
    if (!folder.isReadable() || !folder.isExecutable())
        return QStringLiteral("cannot read the folder: %1").arg(path);
    return std::nullopt;
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString installedSampleFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                           + QStringLiteral(TALDORETH_SAMPLE_FROM_PROGRAM));
}

bool prepareUserDataFolder(const QString &folder, const QString &sample)
{
    const QFileInfo existing(folder);
    if (existing.exists() || existing.isSymLink())
        return existing.isDir();
    const QString parent = existing.absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    QTemporaryDir staging(parent + QStringLiteral("/.") + existing.fileName()
                          + QStringLiteral("-XXXXXX"));
    if (!staging.isValid() || !copySample(sample, staging.path()))
        return false;
    if (!QDir().rename(staging.path(), existing.absoluteFilePath()))
        return QFileInfo(folder).isDir(); // another start made it meanwhile
    staging.setAutoRemove(false);
    return true;
}

} // namespace taldoreth
