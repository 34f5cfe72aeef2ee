// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Linked only into a test that starts programs while it runs under qemu-user. qemu 7.2 answers
// Qt's probe for process file descriptors (waitid on a closed pidfd) as a kernel that has them,
// but rejects clone with CLONE_PIDFD, so every QProcess fails to start. The probe is answered
// "not supported" here; Qt then starts processes the classic way, with fork and SIGCHLD.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <sys/syscall.h>

namespace
{
constexpr long PidFdIdType = 3; // P_PIDFD, newer than some C library headers
} // namespace

extern "C" long syscall(long number, ...) noexcept
{
    va_list ap;
    va_start(ap, number);
    long a[6];
    for (long &x : a)
        x = va_arg(ap, long);
    va_end(ap);
    if (number == SYS_waitid && a[0] == PidFdIdType) {
        errno = EINVAL;
        return -1;
    }
    using Syscall = long (*)(long, ...);
    static const auto next = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return next(number, a[0], a[1], a[2], a[3], a[4], a[5]);
}
