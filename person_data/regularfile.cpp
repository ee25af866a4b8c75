#include "regularfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace taldoreth {

#ifdef Q_OS_UNIX

namespace {

FileKind kindOf(const struct stat &status)
{
    if (S_ISREG(status.st_mode))
        return FileKind::regular;
    if (S_ISDIR(status.st_mode))
        return FileKind::directory;
    return FileKind::other;
}

} // namespace

FileKind fileKind(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileKind::missing;
    return kindOf(status);
}

std::unique_ptr<QFile> openRegularFile(const QString &path, QString *failure)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (failure)
            *failure = qt_error_string(errno);
        return nullptr;
    }
    if (kindOf(status) == FileKind::directory && failure)
        *failure = qt_error_string(EISDIR);
    if (kindOf(status) != FileKind::regular)
        return nullptr;
    // O_NONBLOCK keeps the open of a named pipe without a writer from waiting; reads of a
    // regular file ignore it.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (failure)
            *failure = qt_error_string(errno);
        return nullptr;
    }
    if (::fstat(descriptor, &status) != 0 || kindOf(status) != FileKind::regular) {
        ::close(descriptor);
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        if (failure)
            *failure = file->errorString();
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

#else

// Elsewhere devices and pipes have no names among ordinary files; the kind is still checked.
FileKind fileKind(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileKind::missing;
    if (info.isDir())
        return FileKind::directory;
    return info.isFile() ? FileKind::regular : FileKind::other;
}

std::unique_ptr<QFile> openRegularFile(const QString &path, QString *failure)
{
    const FileKind kind = fileKind(path);
    if (kind == FileKind::directory || kind == FileKind::other)
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (failure)
            *failure = file->errorString();
        return nullptr;
    }
    return file;
}

#endif

} // namespace taldoreth
