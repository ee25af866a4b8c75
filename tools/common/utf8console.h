#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace taldoreth {

// The tools write UTF-8 with "\n" line ends, as on every other system. A Windows console shows
// UTF-8 only when told to, and the C library's text mode would change the bytes: each "\n"
// becomes "\r\n", and a "\r\n" already written becomes "\r\r\n". Call it first in main().
inline void useUtf8Output()
{
#ifdef Q_OS_WIN
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

} // namespace taldoreth
