#pragma once
#include "platform/syscalls.h"
#include <QByteArray>
#include <functional>

// The one seam of the file system's system calls for tests: while a
// CallSeam lives, every call the file system makes through its table
// (platform/syscalls.h) comes here first, on whatever thread makes it. A
// test fails a call there, acts just before or after one (moves a folder, a
// swap for a link, a hold), counts them, or changes what a stat of one read
// (a mount a test cannot make). One lives at a time; its end puts the real
// calls back. Set its hooks before the calls they are for begin.
class CallSeam {
public:
    struct Call {
        const char* name; // as the table names it: "openat", "flock", ...
        int fd;           // the descriptor or folder it is made on, else -1
        const char* path; // the name it acts on, or nullptr
        int flags;        // its flags, mode or operation, else 0
    };
    // Before each call: 0 lets it be made, another value fails it with that
    // errno instead.
    std::function<int(const Call&)> before;
    // After each call made, with what it returned (0 or -1 for those that
    // return a pointer).
    std::function<void(const Call&, long result)> after;
    // What a stat made read (fstat, fstatat, and statx as its device and
    // mount), to change before the file system sees it.
    std::function<void(const Call&, dev_t& device, unsigned long long& mount)> stated;

    CallSeam();
    ~CallSeam();
    CallSeam(const CallSeam&) = delete;
    CallSeam& operator=(const CallSeam&) = delete;
};

// The path of an open descriptor, as the system reports it; with a name,
// that name within it.
QByteArray pathOf(int fd, const char* name = nullptr);
