#pragma once

#include <QString>

#include <memory>

class QFile;

namespace taldoreth {

// What a path names, links followed.
enum class FileKind { missing, regular, directory, other };

FileKind fileKind(const QString &path);

// Opens a file for reading only if it is a regular file, links followed; nothing otherwise.
// A device, a named pipe or a socket put in place of a data file or a picture could make a
// read wait for ever or never end, so it is treated like a missing file. The kind is checked
// before opening (opening some devices has effects) and again on the opened file, which is
// opened so that the open itself cannot wait, since the path may change in between.
// `failure`, when given, receives the system's words for a file that could not be opened; it
// stays empty for one that is not a regular file.
std::unique_ptr<QFile> openRegularFile(const QString &path, QString *failure = nullptr);

} // namespace taldoreth
