#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <unistd.h>
#endif

// Tests of read-only folders need permission bits to count, and the superuser passes them by.
// Run as root (as CI is), the test process becomes the unprivileged user "nobody" for good.
inline void dropRootPrivileges()
{
#ifdef Q_OS_UNIX
    constexpr uid_t nobody = 65534;
    if (geteuid() != 0)
        return;
    if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
        qFatal("cannot give up root privileges");
#endif
}
