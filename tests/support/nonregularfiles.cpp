#include "nonregularfiles.h"

#include <QFile>

#include <cstring>
#include <stdexcept>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

void check(bool done, const QString &what)
{
    if (!done)
        throw std::runtime_error("cannot make " + what.toStdString());
}

void makePipe(const QString &path)
{
    check(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0, path);
}

void makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    check(std::size_t(name.size()) < sizeof address.sun_path, path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    check(socket >= 0, path);
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr *>(&address),
                              sizeof address) == 0;
    ::close(socket); // the socket's name stays in the folder
    check(bound, path);
}

void makeLink(const QString &target, const QString &path)
{
    check(QFile::link(target, path), path);
}

} // namespace

QStringList specialFileKinds()
{
    return { "zero device", "null device", "named pipe", "socket", "link to pipe",
             "link to socket" };
}

void makeSpecialFile(const QString &kind, const QString &path)
{
    if (kind == "zero device") {
        makeLink("/dev/zero", path);
    } else if (kind == "null device") {
        makeLink("/dev/null", path);
    } else if (kind == "named pipe") {
        makePipe(path);
    } else if (kind == "socket") {
        makeSocket(path);
    } else if (kind == "link to pipe") {
        makePipe(path + ".pipe");
        makeLink(path + ".pipe", path);
    } else if (kind == "link to socket") {
        makeSocket(path + ".sock");
        makeLink(path + ".sock", path);
    } else {
        throw std::runtime_error("no such kind of file: " + kind.toStdString());
    }
}
