#pragma once
// The system calls through which the file system's sources reach the disk,
// one table of them: the real calls unless a test installed others, so that
// a test can fail any one call of a reset, or move a folder just before it,
// and see what the reset says. Nothing outside src/platform and its tests
// uses it. This system's own: a Windows build has no reset of its own.
#include <cstdint>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/vfs.h>

namespace platform::sys {

struct Calls {
    int (*open)(const char* path, int flags);
    int (*openat)(int dirFd, const char* name, int flags);
    int (*fstat)(int fd, struct stat* st);
    int (*fstatat)(int dirFd, const char* name, struct stat* st, int flags);
#ifdef STATX_MNT_ID
    int (*statx)(int dirFd, const char* name, int flags, unsigned int mask, struct statx* stx);
#endif
    int (*faccessat)(int dirFd, const char* name, int mode, int flags);
    ssize_t (*readlinkat)(int dirFd, const char* name, char* buffer, size_t size);
    // A copy of the descriptor, closed on exec (fcntl F_DUPFD_CLOEXEC).
    int (*dup)(int fd);
    // The next entries of a folder open for reading (getdents64): the
    // bytes read into buffer, 0 at its end.
    ssize_t (*getdents)(int fd, void* buffer, size_t size);
    // The attribute flags of an open file or folder (ioctl FS_IOC_GETFLAGS).
    int (*getFlags)(int fd, int* flags);
    int (*unlinkat)(int dirFd, const char* name, int flags);
    int (*mkdirat)(int dirFd, const char* name, mode_t mode);
    int (*fchmod)(int fd, mode_t mode);
    int (*flock)(int fd, int operation);
    int (*fstatfs)(int fd, struct statfs* fs);
    // A queue of watches, not blocking, closed on exec (inotify_init1).
    int (*inotifyInit)();
    int (*inotifyAddWatch)(int queue, const char* path, uint32_t mask);
    int (*inotifyRmWatch)(int queue, int watch);
    ssize_t (*read)(int fd, void* buffer, size_t size);
};

// The real calls.
const Calls& real();

// The calls in use. A test installs others before a reset runs and puts the
// real ones back after it: the table is read without a lock.
extern Calls calls;

} // namespace platform::sys
