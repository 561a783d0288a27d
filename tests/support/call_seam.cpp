#include "support/call_seam.h"
#include <QtGlobal>
#include <cerrno>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace sys = platform::sys;

namespace {

CallSeam* seam = nullptr;

const sys::Calls& real()
{
    return sys::real();
}

// Makes the call through the seam's hooks: `make` is the real call.
template <class Make>
auto around(const CallSeam::Call& call, Make make) -> decltype(make())
{
    if (seam && seam->before)
        if (const int error = seam->before(call)) {
            errno = error;
            return decltype(make())(-1);
        }
    const auto result = make();
    const int error = errno;
    if (seam && seam->after)
        seam->after(call, long(result));
    errno = error;
    return result;
}

void stated(const CallSeam::Call& call, struct stat* st)
{
    if (!seam || !seam->stated)
        return;
    unsigned long long mount = 0;
    seam->stated(call, st->st_dev, mount);
}

sys::Calls seamed()
{
    sys::Calls c = real();
    c.open = [](const char* p, int f) { return around({"open", -1, p, f}, [&] { return real().open(p, f); }); };
    c.openat = [](int d, const char* n, int f) {
        return around({"openat", d, n, f}, [&] { return real().openat(d, n, f); });
    };
    c.fstat = [](int fd, struct stat* st) {
        const CallSeam::Call call{"fstat", fd, nullptr, 0};
        const int result = around(call, [&] { return real().fstat(fd, st); });
        if (result == 0)
            stated(call, st);
        return result;
    };
    c.fstatat = [](int d, const char* n, struct stat* st, int f) {
        const CallSeam::Call call{"fstatat", d, n, f};
        const int result = around(call, [&] { return real().fstatat(d, n, st, f); });
        if (result == 0)
            stated(call, st);
        return result;
    };
#ifdef STATX_MNT_ID
    c.statx = [](int d, const char* n, int f, unsigned int m, struct statx* s) {
        const CallSeam::Call call{"statx", d, n, f};
        const int result = around(call, [&] { return real().statx(d, n, f, m, s); });
        if (result == 0 && seam && seam->stated) {
            dev_t device = makedev(s->stx_dev_major, s->stx_dev_minor);
            unsigned long long mount = s->stx_mnt_id;
            seam->stated(call, device, mount);
            s->stx_dev_major = major(device);
            s->stx_dev_minor = minor(device);
            s->stx_mnt_id = mount;
        }
        return result;
    };
#endif
    c.faccessat = [](int d, const char* n, int m, int f) {
        return around({"faccessat", d, n, m}, [&] { return real().faccessat(d, n, m, f); });
    };
    c.readlinkat = [](int d, const char* n, char* b, size_t s) {
        return around({"readlinkat", d, n, 0}, [&] { return real().readlinkat(d, n, b, s); });
    };
    c.dup = [](int fd) { return around({"dup", fd, nullptr, 0}, [&] { return real().dup(fd); }); };
    c.getdents = [](int fd, void* b, size_t n) {
        return around({"getdents", fd, nullptr, 0}, [&] { return real().getdents(fd, b, n); });
    };
    c.getFlags = [](int fd, int* f) {
        return around({"getFlags", fd, nullptr, 0}, [&] { return real().getFlags(fd, f); });
    };
    c.unlinkat = [](int d, const char* n, int f) {
        return around({"unlinkat", d, n, f}, [&] { return real().unlinkat(d, n, f); });
    };
    c.mkdirat = [](int d, const char* n, mode_t m) {
        return around({"mkdirat", d, n, int(m)}, [&] { return real().mkdirat(d, n, m); });
    };
    c.fchmod = [](int fd, mode_t m) {
        return around({"fchmod", fd, nullptr, int(m)}, [&] { return real().fchmod(fd, m); });
    };
    c.flock = [](int fd, int op) { return around({"flock", fd, nullptr, op}, [&] { return real().flock(fd, op); }); };
    c.fstatfs = [](int fd, struct statfs* fs) {
        return around({"fstatfs", fd, nullptr, 0}, [&] { return real().fstatfs(fd, fs); });
    };
    c.inotifyInit = [] { return around({"inotifyInit", -1, nullptr, 0}, [&] { return real().inotifyInit(); }); };
    c.inotifyAddWatch = [](int q, const char* p, uint32_t m) {
        return around({"inotifyAddWatch", q, p, int(m)}, [&] { return real().inotifyAddWatch(q, p, m); });
    };
    c.inotifyRmWatch = [](int q, int w) {
        return around({"inotifyRmWatch", q, nullptr, w}, [&] { return real().inotifyRmWatch(q, w); });
    };
    c.read = [](int fd, void* b, size_t n) {
        return around({"read", fd, nullptr, 0}, [&] { return real().read(fd, b, n); });
    };
    return c;
}

} // namespace

CallSeam::CallSeam()
{
    Q_ASSERT(!seam);
    seam = this;
    sys::calls = seamed();
}

CallSeam::~CallSeam()
{
    sys::calls = real();
    seam = nullptr;
}

QByteArray pathOf(int fd, const char* name)
{
    char path[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), path, sizeof path);
    QByteArray out = length > 0 ? QByteArray(path, length) : QByteArray();
    if (name && *name)
        out += '/' + QByteArray(name);
    return out;
}
