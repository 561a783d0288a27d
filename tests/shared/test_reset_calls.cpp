// A reset stopped at each of its system calls in turn, through the table the
// file system makes its calls by: the call fails (a disk error, a read-only
// disk, a refusal), or the candidate folder or the first practice folder is
// moved just before it. Whatever happens there, the reset says at most one line, with the cause
// that happened, and changes nothing but what docs/folders.md allows a move
// in that instant to change.
#include "shared/candidate_folder.h"
#include "support/call_seam.h"
#include "support/fixture.h"
#include "support/required_by_run.h"
#include "support/reset_place.h"
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Fault;

namespace {

// What a test does at one call of the reset: counts the calls, and at the
// call numbered `at` fails it with the error `fail` or runs `act` just
// before it.
struct Injection {
    int count = 0;
    int at = 0;
    int fail = 0;
    std::function<void()> act;
    bool locked = false;        // a lock has been taken so far
    bool lockedBefore = false;  // one had been taken before the call at `at`
    const char* name = nullptr; // the call at `at`
};
Injection injection;

// Whether the call now made is to fail; runs the action before it.
bool failHere(const char* name)
{
    if (++injection.count != injection.at)
        return false;
    injection.name = name;
    injection.lockedBefore = injection.locked;
    if (injection.fail)
        return true;
    if (injection.act)
        injection.act();
    return false;
}

// Every entry below a folder, and the folder itself ("."), with its mode.
QMap<QString, mode_t> snapshot(const QString& folder)
{
    QMap<QString, mode_t> out;
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? mode_t(st.st_mode) : mode_t(0);
    };
    if (!QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink())
        return out;
    out.insert(QStringLiteral("."), modeOf(folder));
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder).relativeFilePath(path), modeOf(path));
    }
    return out;
}

QString parentOf(const QString& relative)
{
    const qsizetype cut = relative.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QStringLiteral(".") : relative.left(cut);
}

// Whether what changed from `before` to `after` in a folder moved away lies
// within what docs/folders.md allows a move to do in the instant between a
// check and the calls after it: one folder made, or in one folder its mode
// made writable and entries directly in it removed. Empty when it does, else
// what went beyond.
QString beyondTheBound(const QMap<QString, mode_t>& before, const QMap<QString, mode_t>& after)
{
    QStringList removed, added, changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            removed << it.key();
        else if (after.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            added << it.key();
    const QString all =
        QStringLiteral("removed %1; added %2; mode changed %3")
            .arg(removed.join(QLatin1Char(',')), added.join(QLatin1Char(',')), changed.join(QLatin1Char(',')));
    if (!added.isEmpty())
        return added.size() == 1 && removed.isEmpty() && changed.isEmpty() && S_ISDIR(after.value(added.first()))
                   ? QString()
                   : all;
    QStringList folders;
    for (const QString& r : std::as_const(removed))
        folders << parentOf(r);
    folders << changed;
    folders.removeDuplicates();
    return folders.size() <= 1 ? QString() : all;
}

// Where a reset works (see ResetPlace), and the folder beside its
// candidate folder.
struct Place : ResetPlace {
    QString beside;
    explicit Place(bool legacy) : ResetPlace(legacy), beside(parent + QStringLiteral("\\beside")) {}
};

// The window's work: the candidate folder set up, then the set's reset.
QList<folders::FolderTrouble> setUpAndReset(platform::FileSystem& fs, bool legacy)
{
    QList<folders::FolderTrouble> trouble;
    if (!folders::setUpCandidateFolder(fs, ResetPlace(legacy).candidate, trouble))
        return trouble;
    return runReset(fs, legacy);
}

// A small earlier work in the first practice folder, a read-only folder in
// it where the reset clears read-only entries (the older paper's would stop
// there), and a folder beside the candidate folder.
void makeFixture(TestEnv& env, bool legacy)
{
    const Place place(legacy);
    makeFolder(env, place.top + QStringLiteral("\\d1\\d2"));
    makeFile(env, place.top + QStringLiteral("\\d1\\d2\\f.txt"));
    makeFile(env, place.top + QStringLiteral("\\d1\\g.txt"));
    makeFile(env, place.top + QStringLiteral("\\h.txt"));
    if (!legacy) {
        makeFolder(env, place.top + QStringLiteral("\\ro"));
        makeFile(env, place.top + QStringLiteral("\\ro\\r.txt"));
        QVERIFY(::chmod(QFile::encodeName(localPath(env, place.top + QStringLiteral("\\ro"))).constData(), 0555) == 0);
    }
    makeFolder(env, place.beside + QStringLiteral("\\theirs"));
    makeFile(env, place.beside + QStringLiteral("\\theirs\\kept.txt"));
}

// Lets the owner remove what a run left, read-only folders included.
void makeWritable(const QString& folder)
{
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0755);
}

// The markers a counted reset leaves in a trace of its system calls, looked
// for by path: nothing is there.
constexpr char kBegin[] = "/reset-calls-begin";
constexpr char kEnd[] = "/reset-calls-end";

// The child a trace watches: sets up the fixture, then sets up and resets
// between the two markers, counting the table's calls by kind, and writes
// the counts on its output, a kind a line.
int countedReset(bool legacy)
{
    TestEnv env;
    makeFixture(env, legacy);
    QMap<QByteArray, int> counted;
    QList<folders::FolderTrouble> trouble;
    {
        CallSeam seam;
        seam.before = [&counted](const CallSeam::Call& call) {
            // A stat of the descriptor itself (an empty name) is fstat's
            // call to the system.
            const bool own = call.path && !*call.path;
            ++counted[own && qstrcmp(call.name, "fstatat") == 0 ? "fstat" : call.name];
            return 0;
        };
        (void)::access(kBegin, F_OK);
        trouble = setUpAndReset(*env.fileSystem, legacy);
        (void)::access(kEnd, F_OK);
    }
    makeWritable(env.tempRoot.path());
    for (auto it = counted.begin(); it != counted.end(); ++it)
        std::printf("%s %d\n", it.key().constData(), it.value());
    return trouble.isEmpty() ? 0 : 1;
}

} // namespace

class ResetCallsTest : public QObject {
    Q_OBJECT
private slots:
    // For every call of a reset in turn: (a) the call fails with EIO, and
    // the one line names a disk error (a lock refused by the file system
    // where the call is the lock itself; nothing where it is one of the
    // deletion's watches) and no move, link or change; it fails with EROFS,
    // and the line, if any, names a read-only disk, not a permission; it
    // fails with EACCES, and the line, if any, names a refusal, not a file in
    // the way, a move or a link;
    // (b) the candidate folder is exchanged with the folder beside it, or
    // renamed away, just before the call: once it is locked, the reset says
    // in one line that it was moved or replaced, and changes nothing in the
    // folder exchanged in; swapped for a link to the folder beside it, the
    // one line names the link, at every call, the lock's own included, and
    // nothing changes where the link points; (c) the first practice folder is moved out of the
    // data location, or swapped for a link to where it went: the one line,
    // if any, says it was moved, or names the link. Nothing is ever deleted
    // or made outside the candidate folder, and in the folder moved away
    // nothing beyond the bound of docs/folders.md.
    void everyCallOfAReset_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QString>("what");
        addResetRows([](const char* reset, bool legacy) {
            for (const char* what :
                 {"disk error", "read-only disk", "refused", "candidate exchanged", "candidate renamed away",
                  "candidate folder swapped for a link", "first folder moved out", "first folder swapped for a link"})
                QTest::addRow("%s, %s", reset, what) << legacy << QString::fromUtf8(what);
        });
    }
    void everyCallOfAReset()
    {
        QFETCH(bool, legacy);
        QFETCH(QString, what);
        const Place place(legacy);
        int calls = 0;
        int acted = 0;
        QStringList wrong;
        for (int at = 0; at == 0 || at <= calls; ++at) {
            TestEnv env;
            QTemporaryDir outside;
            makeFixture(env, legacy);
            const QString candidateLocal = localPath(env, place.candidate);
            const QString besideLocal = localPath(env, place.beside);
            const QString topLocal = localPath(env, place.top);
            const QString movedOut = outside.path() + QStringLiteral("/moved");
            const QString aside = besideLocal + QStringLiteral("-aside");
            const auto cleanUp = qScopeGuard([&] {
                makeWritable(env.tempRoot.path());
                makeWritable(outside.path());
            });
            // Where the folder moved away and the folder in its place are
            // afterwards, with what they held at the move.
            QString moved, inPlace;
            QMap<QString, mode_t> movedHeld, inPlaceHeld;
            const QMap<QString, mode_t> besideHeld = snapshot(besideLocal);

            injection = Injection{};
            injection.at = at;
            injection.fail = what == QLatin1String("disk error")       ? EIO
                             : what == QLatin1String("read-only disk") ? EROFS
                             : what == QLatin1String("refused")        ? EACCES
                                                                       : 0;
            injection.act = [&] {
                const auto rename = [](const QString& from, const QString& to, unsigned int flags) {
                    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                                       QFile::encodeName(to).constData(), flags) == 0;
                };
                if (what == QLatin1String("candidate exchanged")) {
                    if (!rename(candidateLocal, besideLocal, RENAME_EXCHANGE))
                        return;
                    moved = besideLocal;
                    inPlace = candidateLocal;
                } else if (what == QLatin1String("candidate renamed away")) {
                    if (!rename(candidateLocal, aside, 0))
                        return;
                    moved = aside;
                } else if (what == QLatin1String("candidate folder swapped for a link")) {
                    // To someone else's folder, which the reset must not touch.
                    if (!rename(candidateLocal, aside, 0))
                        return;
                    moved = aside;
                    if (::symlink(QFile::encodeName(besideLocal).constData(),
                                  QFile::encodeName(candidateLocal).constData()) != 0)
                        return;
                } else {
                    // Only once it exists: before the set-up has made it,
                    // there is nothing to move.
                    if (!QFileInfo(topLocal).isDir() || QFileInfo(topLocal).isSymLink() ||
                        !rename(topLocal, movedOut, 0))
                        return;
                    moved = movedOut;
                    if (what == QLatin1String("first folder swapped for a link") &&
                        ::symlink(QFile::encodeName(movedOut).constData(), QFile::encodeName(topLocal).constData()) !=
                            0)
                        return;
                }
                movedHeld = snapshot(moved);
                if (!inPlace.isEmpty())
                    inPlaceHeld = snapshot(inPlace);
            };
            QList<folders::FolderTrouble> trouble;
            {
                CallSeam seam;
                seam.before = [](const CallSeam::Call& call) { return failHere(call.name) ? injection.fail : 0; };
                seam.after = [](const CallSeam::Call& call, long result) {
                    if (result == 0 && qstrcmp(call.name, "flock") == 0 && (call.flags & LOCK_EX))
                        injection.locked = true;
                };
                trouble = setUpAndReset(*env.fileSystem, legacy);
            }
            if (at == 0) {
                calls = injection.count;
                QVERIFY2(trouble.isEmpty(), qPrintable(folders::folderTroubleText(trouble)));
                QVERIFY(calls > 0);
                continue;
            }
            QVERIFY2(injection.name, qPrintable(QStringLiteral("call %1 of %2 never came").arg(at).arg(calls)));
            const QString text = folders::folderTroubleText(trouble);
            const QString here =
                QStringLiteral("call %1 of %2 (%3, %4): ")
                    .arg(at)
                    .arg(calls)
                    .arg(QString::fromUtf8(injection.name),
                         injection.lockedBefore ? QStringLiteral("locked") : QStringLiteral("not locked"));
            QStringList whys;
            const auto expect = [&](bool ok, const QString& why = QStringLiteral("wrong words")) {
                if (!ok && !whys.contains(why))
                    whys << why;
            };
            const auto record = qScopeGuard([&] {
                if (!whys.isEmpty())
                    wrong << here + whys.join(QStringLiteral("; ")) + QLatin1Char('\n') + text;
            });
            expect(trouble.size() <= 1);
            const Fault fault = trouble.isEmpty() ? Fault::None : trouble.first().fault;
            const bool flock = qstrcmp(injection.name, "flock") == 0;
            if (injection.fail) {
                ++acted;
                // A disk error and a read-only disk are named, as what they
                // are, wherever they come, but where the deletion's watches
                // fail (it then looks by name instead, and goes on). A
                // refusal is named as one, or passed over where the reset
                // needs no more than what was refused. A read-only disk is
                // never a permission that file properties could change, and
                // a refusal never a file in the way, a move or a link.
                const bool watches =
                    QByteArrayList{"inotifyInit", "inotifyAddWatch", "inotifyRmWatch", "read", "fstatfs"}.contains(
                        injection.name);
                const QList<Fault> named =
                    injection.fail == EIO ? QList<Fault>{Fault::DiskError}
                    : injection.fail == EROFS
                        ? QList<Fault>{Fault::ReadOnlyDisk}
                        : QList<Fault>{Fault::CannotEnter, Fault::CannotList, Fault::NoPermission};
                expect(named.contains(fault) || (flock && fault == Fault::NoLocks) ||
                       (fault == Fault::None && (watches || injection.fail == EACCES)));
                QList<const char*> never{"移走", "替换", "改动", "链接", "不存在", "挡住"};
                if (injection.fail != EACCES)
                    never << "权限";
                for (const char* words : std::as_const(never))
                    expect(!text.contains(QString::fromUtf8(words)));
                expect(snapshot(besideLocal) == besideHeld, QStringLiteral("changed beside the candidate folder"));
                continue;
            }
            if (moved.isEmpty())
                continue; // the first practice folder not there to move at that call
            ++acted;
            const QString beyond = beyondTheBound(movedHeld, snapshot(moved));
            expect(beyond.isEmpty(), QStringLiteral("in the folder moved away ") + beyond);
            if (what == QLatin1String("candidate folder swapped for a link")) {
                expect(snapshot(besideLocal) == besideHeld, QStringLiteral("changed where the link points"));
                if (fault == Fault::None) {
                    // Unsaid only once locked, where the reset had looked for
                    // the last time: nothing was done after the swap.
                    expect(snapshot(moved) == movedHeld, QStringLiteral("unsaid, and the folder moved away changed"));
                    expect(injection.lockedBefore, QStringLiteral("unsaid, swapped before the lock"));
                } else {
                    // Named alike wherever it was met: the link itself.
                    expect(fault == Fault::Link);
                    expect(text.contains(place.candidate + QStringLiteral("（")) &&
                           text.contains(QStringLiteral("：本应是文件夹，却是一个链接，未跟随它）")));
                    expect(!text.contains(QStringLiteral("移走")));
                }
            } else if (what.startsWith(QLatin1String("candidate"))) {
                // The folder exchanged in is not the one locked: nothing
                // changes in it once the lock is held. Before the lock it is
                // the candidate folder as far as anyone can tell.
                if (!inPlace.isEmpty() && injection.lockedBefore)
                    expect(snapshot(inPlace) == inPlaceHeld, QStringLiteral("changed in the folder exchanged in"));
                if (fault == Fault::None) {
                    // Unsaid only where the reset had looked for the last
                    // time, or where it prepared the folder exchanged in
                    // before it locked it: nothing was done after the move
                    // in the folder moved away.
                    expect(snapshot(moved) == movedHeld, QStringLiteral("unsaid, and the folder moved away changed"));
                    // Renamed away before the lock, and unsaid: only before
                    // the set-up first looked for it, which then made a new
                    // folder in its place and prepared that one.
                    struct stat madeAgain {};
                    struct stat renamed {};
                    const bool fresh = ::lstat(QFile::encodeName(candidateLocal).constData(), &madeAgain) == 0 &&
                                       S_ISDIR(madeAgain.st_mode) &&
                                       ::lstat(QFile::encodeName(moved).constData(), &renamed) == 0 &&
                                       madeAgain.st_ino != renamed.st_ino;
                    expect(what != QLatin1String("candidate renamed away") || injection.lockedBefore || fresh,
                           QStringLiteral("unsaid, renamed away before the lock"));
                } else {
                    expect(fault == Fault::Moved);
                    expect(text.contains(place.candidate + QStringLiteral("（")) &&
                           text.contains(QStringLiteral("在准备时被移走或替换了")));
                }
            } else {
                expect(snapshot(besideLocal) == besideHeld, QStringLiteral("changed beside the candidate folder"));
                const bool link = what == QLatin1String("first folder swapped for a link");
                expect(fault == Fault::None || fault == Fault::Changed || (link && fault == Fault::Link));
                // Unsaid only where the reset was done with that folder, or
                // had not come to it yet: nothing changed in it since.
                if (fault == Fault::None)
                    expect(snapshot(moved) == movedHeld, QStringLiteral("unsaid, and the folder moved away changed"));
                if (fault != Fault::None)
                    expect(text.startsWith(QStringLiteral("以下文件夹未能准备好，考生文件夹可能不完整：\r\n") +
                                           place.top));
                if (fault == Fault::Changed)
                    expect(text.contains(QStringLiteral("被移走或替换了")));
                if (link && fault != Fault::None && fault != Fault::Changed)
                    expect(text.contains(place.top +
                                         QStringLiteral("（无法删除：本应是文件夹，却是一个链接，未跟随它）")) ||
                           text.contains(place.top +
                                         QStringLiteral("（无法创建：本应是文件夹，却是一个链接，未跟随它）")));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 calls wrong, the first ones:\n").arg(wrong.size()) +
                                             QStringList(wrong).join(QStringLiteral("\n"))));
        QVERIFY2(acted > 10, qPrintable(QStringLiteral("%1 of %2 calls acted at").arg(acted).arg(calls)));
    }

    // The table sees every call of a reset that touches the disk, so the
    // test above acts at all of them: a reset (set-up and all) traced by
    // strace makes, between its first look and its last, exactly as many of
    // each call that names or reads a folder as the table counted of it,
    // and none of the calls by path that the table has no place for.
    // A look costs one walk, and the locked folder's place is checked from
    // the folders the lock keeps open: the calls stay within a bound that
    // looks walking the whole path each time went far beyond (1,510 and 801
    // calls).
    void tableSeesEveryCall_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<int>("most");
        addResetRows(
            [](const char* reset, bool legacy) { QTest::addRow("%s", reset) << legacy << (legacy ? 300 : 503); });
    }
    void tableSeesEveryCall()
    {
        QFETCH(bool, legacy);
        QFETCH(int, most);
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            SKIP_OR_FAIL_WHERE_REQUIRED("TRAINER_REQUIRE_SAFETY_TESTS", "strace is not installed");
        QTemporaryDir dir;
        const QString trace = dir.filePath(QStringLiteral("trace"));
        QProcess child;
        // The leak check cannot run under a tracer.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        child.setProcessEnvironment(environment);
        child.start(strace,
                    {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), trace, QStringLiteral("-e"),
                     QStringLiteral("trace=open,openat,openat2,creat,stat,lstat,newfstatat,statx,access,"
                                    "faccessat,faccessat2,readlink,readlinkat,mkdir,mkdirat,rmdir,unlink,"
                                    "unlinkat,rename,renameat,renameat2,chmod,fchmodat,fchmod,flock,"
                                    "statfs,fstatfs,inotify_add_watch,getdents64"),
                     QCoreApplication::applicationFilePath(), QStringLiteral("--counted-reset"),
                     legacy ? QStringLiteral("legacy") : QStringLiteral("mock")});
        QVERIFY(child.waitForFinished(300000));
        if (child.exitCode() != 0 && QFile(trace).size() == 0)
            SKIP_OR_FAIL_WHERE_REQUIRED("TRAINER_REQUIRE_SAFETY_TESTS",
                                        "strace cannot trace here: " + child.readAllStandardError());
        QCOMPARE(child.exitCode(), 0);
        QMap<QString, int> table;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (const QList<QByteArray> parts = line.split(' '); parts.size() == 2)
                table.insert(QString::fromLatin1(parts[0]), parts[1].toInt());

        // The calls of the reset's thread between the markers, by name; a
        // stat of a descriptor itself apart (fstat).
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray thread;
        bool within = false;
        QMap<QString, int> traced;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            const qsizetype space = line.indexOf(' ');
            const QByteArray pid = line.left(space);
            if (line.contains(kBegin)) {
                thread = pid;
                within = true;
                continue;
            }
            if (!within || pid != thread)
                continue;
            if (line.contains(kEnd))
                break;
            const QByteArray call = line.mid(space + 1, line.indexOf('(') - space - 1).trimmed();
            const bool own = call == "newfstatat" && line.contains("\"\", ") && line.contains("AT_EMPTY_PATH");
            ++traced[QString::fromLatin1(own ? QByteArray("fstat") : call)];
        }
        QVERIFY2(!thread.isEmpty(), "the reset's markers are not in the trace");
        const auto tabled = [&](std::initializer_list<const char*> names) {
            int sum = 0;
            for (const char* name : names)
                sum += table.value(QString::fromLatin1(name));
            return sum;
        };
        const auto seen = [&](std::initializer_list<const char*> names) {
            int sum = 0;
            for (const char* name : names)
                sum += traced.value(QString::fromLatin1(name));
            return sum;
        };
        int all = 0;
        for (const int n : std::as_const(table))
            all += n;
        const QString counts = QStringLiteral("%1 calls through the table; traced: ").arg(all) + [&] {
            QStringList out;
            for (auto it = traced.begin(); it != traced.end(); ++it)
                out << it.key() + QLatin1Char(' ') + QString::number(it.value());
            return out.join(QStringLiteral(", "));
        }();
        qInfo().noquote() << counts;
        QVERIFY2(all <= most, qPrintable(counts));
        QCOMPARE(seen({"open", "openat", "openat2", "creat"}), tabled({"open", "openat"}));
        QCOMPARE(seen({"newfstatat"}), tabled({"fstatat"}));
        QCOMPARE(seen({"fstat"}), tabled({"fstat"}));
        QCOMPARE(seen({"statx"}), tabled({"statx"}));
        QCOMPARE(seen({"faccessat", "faccessat2"}), tabled({"faccessat"}));
        QCOMPARE(seen({"readlink", "readlinkat"}), tabled({"readlinkat"}));
        QCOMPARE(seen({"unlinkat"}), tabled({"unlinkat"}));
        QCOMPARE(seen({"mkdirat"}), tabled({"mkdirat"}));
        QCOMPARE(seen({"fchmod"}), tabled({"fchmod"}));
        QCOMPARE(seen({"flock"}), tabled({"flock"}));
        QCOMPARE(seen({"fstatfs"}), tabled({"fstatfs"}));
        QCOMPARE(seen({"inotify_add_watch"}), tabled({"inotifyAddWatch"}));
        QCOMPARE(seen({"getdents64"}), tabled({"getdents"}));
        QCOMPARE(seen({"stat", "lstat", "access", "mkdir", "rmdir", "unlink", "rename", "renameat", "renameat2",
                       "chmod", "fchmodat", "statfs"}),
                 0);
    }
};

int main(int argc, char** argv)
{
    // Each row makes and removes a few thousand folders: in memory, where
    // the machine has a file system there, they wait for no disk.
    if (QFileInfo(QStringLiteral("/dev/shm")).isDir() && ::access("/dev/shm", W_OK | X_OK) == 0)
        qputenv("TMPDIR", "/dev/shm");
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--counted-reset") == 0)
        return countedReset(qstrcmp(argv[2], "legacy") == 0);
    ResetCallsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_reset_calls.moc"
