/*
 * Gathers the system's own calls into one constant table and starts the changeable table, calls,
 * as a copy of it, so real() can still give the originals after calls was altered.
 */
#include "platform/syscalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

namespace platform::sys {

namespace {

// Filled by position: the entries must keep the order of the fields in Calls, with statx under the
// same condition.
const Calls realCalls = {
    [](const char* path, int flags) { return ::open(path, flags); },
    [](int dirFd, const char* name, int flags) { return ::openat(dirFd, name, flags); },
    ::fstat,
    ::fstatat,
#ifdef STATX_MNT_ID
    ::statx,
#endif
    ::faccessat,
    ::readlinkat,
    [](int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); },
    ::getdents64,
    [](int fd, int* flags) {
#ifdef FS_IOC_GETFLAGS
        return ::ioctl(fd, FS_IOC_GETFLAGS, flags);
#else
        (void)fd;
        (void)flags;
        // Fails as ioctl does where a file has no such request.
        errno = ENOTTY;
        return -1;
#endif
    },
    ::unlinkat,
    ::mkdirat,
    ::fchmod,
    ::flock,
    ::fstatfs,
    [] { return ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC); },
    ::inotify_add_watch,
    ::inotify_rm_watch,
    ::read,
};

} // namespace

const Calls& real()
{
    return realCalls;
}

Calls calls = realCalls;

} // namespace platform::sys
