#pragma once

#include <QString>
#include <QStringList>

// Files that are not regular files, put where a data file, a picture or the settings belong:
// each of them could make a careless read wait for ever or never end.
//   "zero device"      a link to /dev/zero, which never ends
//   "null device"      a link to /dev/null, which is empty and always readable
//   "named pipe"       a pipe with no writer
//   "socket"           a bound Unix socket
//   "link to pipe"     a link to a named pipe beside it
//   "link to socket"   a link to a socket beside it
QStringList specialFileKinds();

// Makes a file of the kind at `path`; throws if the system refuses.
void makeSpecialFile(const QString &kind, const QString &path);
