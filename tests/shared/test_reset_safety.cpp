// What the folder resets must never do, tried for real rather than through
// the walk's seams: enter a folder mounted inside a practice folder, delete
// part of a tree this user may not remove whole, or be cut off half done
// when the program ends.
#include "common/set_keys.h"
#include "legacy/data/folder_resets.h"
#include "legacy/folder_reset.h"
#include "platform/desktop.h"
#include "platform/fakes.h"
#include "shared/candidate_folder.h"
#include "shared/set_folders.h"
#include "shell/end_on_signals.h"
#include "shell/startup.h"
#include "support/call_seam.h"
#include "support/candidate_folder.h"
#include "support/expected_set_folders.h"
#include "support/fixture.h"
#include "support/mock_exam_road.h"
#include "support/required_by_run.h"
#include "support/reset_place.h"
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <linux/loop.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

using platform::Fault;

namespace {

constexpr uid_t kSecondUser = 65534; // nobody
constexpr gid_t kSecondGroup = 65534;

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(0);
}

// Every entry below a folder with its mode, sorted: what must not change.
QStringList snapshot(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out << QStringLiteral("%1 %2").arg(QDir(folder).relativeFilePath(path)).arg(modeOf(path), 0, 8);
    }
    out.sort();
    return out;
}

// Where the machine lacks what a test here needs (root, a mount namespace,
// a loop device, mkfs.ext4, a second user), the test is skipped on a
// developer's machine and fails where the run asks for all of them
// (TRAINER_REQUIRE_SAFETY_TESTS=1, as CI does): these tests are what keeps
// the deletion walk off files it must not touch.
#define SKIP_OR_FAIL_LACKING(lack) \
    SKIP_OR_FAIL_WHERE_REQUIRED("TRAINER_REQUIRE_SAFETY_TESTS", QByteArray("this machine lacks ") + (lack))

QByteArray errnoText()
{
    return QByteArray(std::strerror(errno));
}

bool writeFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Makes this process the only one in a mount namespace of its own, where it
// may mount: as root directly, else in a user namespace of its own. Returns
// what the kernel refused, or nothing once it is done.
QByteArray privateMountNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0 && ::unshare(CLONE_NEWNS) != 0)
        return "a mount namespace of its own: root may not unshare one (no CAP_SYS_ADMIN?): " + errnoText();
    if (uid != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return "root or a user namespace: not root, and an unprivileged user namespace is refused: " + errnoText();
    if (uid != 0 && (!writeFile("/proc/self/setgroups", "deny") ||
                     !writeFile("/proc/self/uid_map", QByteArray::number(uid).prepend("0 ").append(" 1")) ||
                     !writeFile("/proc/self/gid_map", QByteArray::number(gid).prepend("0 ").append(" 1"))))
        return "a user namespace: its user and group maps cannot be written: " + errnoText();
    // Nothing mounted here reaches the namespace the test runs in.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "a private mount namespace: / cannot be made private in it: " + errnoText();
    return {};
}

// Returns what was refused, or nothing once the folder is mounted.
QByteArray bindMount(const QString& from, const QString& onto)
{
    if (::mount(QFile::encodeName(from).constData(), QFile::encodeName(onto).constData(), nullptr, MS_BIND, nullptr) !=
        0)
        return "a bind mount in its own mount namespace: " + errnoText();
    return {};
}

// Attaches an image file to a free loop device that lets go of it once it
// is unmounted, and mounts its ext4 file system onto a folder. Returns what
// was missing or refused, or nothing once it is mounted. A device found free
// may be taken by another process before the image is attached to it (the
// tests run at once), so a busy one sends it to look for the next free one.
QByteArray mountExt4Image(const QString& image, const QString& onto)
{
    QByteArray device, lack;
    int loop = -1;
    const int file = ::open(QFile::encodeName(image).constData(), O_RDWR | O_CLOEXEC);
    if (file < 0)
        return "the ext4 image to attach: " + errnoText();
    for (int attempt = 0;; ++attempt) {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (control < 0) {
            lack = "a loop device: /dev/loop-control cannot be opened: " + errnoText();
            break;
        }
        const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
        const QByteArray noFree = number < 0 ? errnoText() : QByteArray();
        ::close(control);
        if (number < 0) {
            lack = "a free loop device: " + noFree;
            break;
        }
        device = "/dev/loop" + QByteArray::number(number);
        loop = ::open(device.constData(), O_RDWR | O_CLOEXEC);
        if (loop < 0) {
            lack = "a loop device: " + device + " cannot be opened: " + errnoText();
            break;
        }
        if (::ioctl(loop, LOOP_SET_FD, file) == 0)
            break;
        const int refused = errno;
        lack = "a loop device: the image cannot be attached to " + device + ": " + errnoText();
        ::close(loop);
        loop = -1;
        if (refused != EBUSY || attempt == 20)
            break;
        lack.clear();
    }
    if (lack.isEmpty()) {
        loop_info64 info{};
        info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (::ioctl(loop, LOOP_SET_STATUS64, &info) != 0)
            lack = "a loop device: " + device + " cannot be set to let go of its image: " + errnoText();
        else if (::mount(device.constData(), QFile::encodeName(onto).constData(), "ext4", 0, nullptr) != 0)
            lack = "an ext4 mount: " + device + " cannot be mounted: " + errnoText();
        if (!lack.isEmpty())
            ::ioctl(loop, LOOP_CLR_FD, 0);
    }
    if (file >= 0)
        ::close(file);
    if (loop >= 0)
        ::close(loop);
    return lack;
}

// In a child: a mount namespace of its own (privateMountNamespace) with
// `mount` done in it. Returns what was missing or refused, or nothing.
QByteArray mountedPrivately(const std::function<QByteArray()>& mount)
{
    const QByteArray missing = privateMountNamespace();
    return missing.isEmpty() ? mount() : missing;
}

// Sets or lifts one of a file's or folder's attribute flags as chattr does.
bool changeAttribute(const QString& path, int flag, bool set)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    const bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                    (flags = set ? flags | flag : flags & ~flag, true) && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// mkfs.ext4 where PATH finds it, else in the administrator's folders, which
// the PATH of a user other than root (and of `su` without a login) leaves
// out: e2fsprogs puts it in /usr/sbin.
QString mkfsExt4()
{
    const QString name = QStringLiteral("mkfs.ext4");
    const QString onPath = QStandardPaths::findExecutable(name);
    return !onPath.isEmpty()
               ? onPath
               : QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

// Gives this user back the right to read, change and enter every folder
// below and at path that a test took it away from, from the top down and
// without following links, so that whoever runs the tests can remove all
// they made.
void openUp(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(local.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    if ((st.st_mode & S_IRWXU) != S_IRWXU)
        ::chmod(local.constData(), (st.st_mode & 07777) | S_IRWXU);
    for (const QString& name :
         QDir(path).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        openUp(path + QLatin1Char('/') + name);
}

// Exchanges two entries at once (renameat2 with RENAME_EXCHANGE), as a person
// renaming folders at that moment does; whether it was done.
bool exchange(const QString& local, const QString& other)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(local).constData(), AT_FDCWD, QFile::encodeName(other).constData(),
                       RENAME_EXCHANGE) == 0;
}

// Makes `chains` chains of folders `depth` deep in the mock exam's first
// practice folder, each folder holding a file, and resets set 1: the chains
// must go whole. calls comes back as the number of system calls the reset
// made through the table.
void deleteChains(int chains, int depth, qint64& calls)
{
    TestEnv env;
    const QString top = localPath(env, ResetPlace(false).top);
    for (int c = 0; c < chains; ++c) {
        QString folder = top + QStringLiteral("/chain%1").arg(c);
        for (int d = 0; d < depth; ++d, folder += QStringLiteral("/d")) {
            QVERIFY(QDir().mkpath(folder));
            QFile file(folder + QStringLiteral("/f.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    std::atomic<qint64> counted{0};
    CallSeam seam;
    seam.before = [&counted](const CallSeam::Call&) {
        ++counted;
        return 0;
    };
    const QList<folders::FolderTrouble> trouble = runReset(*env.fileSystem, false);
    calls = counted;
    QVERIFY2(trouble.isEmpty(), qPrintable(folders::folderTroubleText(trouble)));
    for (int c = 0; c < chains; ++c)
        QVERIFY(!QFileInfo::exists(top + QStringLiteral("/chain%1").arg(c)));
}

// The numbers of the calls (counted from one, as they reach the table) at
// which a reset run by `run` enters, to empty it, a folder it found below
// `below` (a path as the system reports it): the open that sees what stands
// there, where the open after it reads the same folder, for the second
// time (the first time is the deletion's look through the whole tree).
// `alongside`, where given, does what it does at each call as in the runs
// the numbers are for.
QList<int> walkOpensOf(const QByteArray& below, const std::function<void()>& run,
                       const std::function<int(const CallSeam::Call&)>& alongside = {})
{
    struct Open {
        int number;
        bool sees; // else it reads
        QByteArray path;
    };
    QList<Open> opens;
    int number = 0;
    {
        CallSeam seam;
        seam.before = [&](const CallSeam::Call& call) {
            ++number;
            if (qstrcmp(call.name, "openat") == 0 && call.path && qstrcmp(call.path, ".") != 0 &&
                qstrcmp(call.path, "..") != 0)
                if (const QByteArray path = pathOf(call.fd, call.path); path.startsWith(below + '/'))
                    opens << Open{number, (call.flags & O_PATH) != 0, path};
            return alongside ? alongside(call) : 0;
        };
        run();
    }
    QList<int> found;
    QHash<QByteArray, int> read;
    for (qsizetype i = 0; i + 1 < opens.size(); ++i)
        if (opens[i].sees && !opens[i + 1].sees && opens[i + 1].path == opens[i].path && ++read[opens[i].path] == 2)
            found << opens[i].number;
    return found;
}

// Runs `act` with the path a call acts on just before the call numbered
// `at` (counted as walkOpensOf counts them).
std::function<int(const CallSeam::Call&)> beforeCall(int at, std::function<void(const QByteArray& path)> act)
{
    return [at, act = std::move(act), number = std::make_shared<std::atomic<int>>(0)](const CallSeam::Call& call) {
        if (++*number == at)
            act(pathOf(call.fd, call.path));
        return 0;
    };
}

// Runs `act` just before the first open of a folder below `below` (a path as
// the system reports it) once a reset has locked its candidate folder.
std::function<int(const CallSeam::Call&)> beforeFirstOpenBelow(const QByteArray& below, std::function<void()> act)
{
    return
        [below, act = std::move(act), done = std::make_shared<std::atomic<bool>>(false)](const CallSeam::Call& call) {
            if (qstrcmp(call.name, "openat") == 0 && call.path && qstrcmp(call.path, ".") != 0 &&
                pathOf(call.fd, call.path).startsWith(below + '/') && !done->exchange(true))
                act();
            return 0;
        };
}

// Runs `act` right after a reset has taken its lock (once).
std::function<void(const CallSeam::Call&, long)> afterTheLock(std::function<void()> act)
{
    return [act = std::move(act), done = std::make_shared<std::atomic<bool>>(false)](const CallSeam::Call& call,
                                                                                     long result) {
        if (qstrcmp(call.name, "flock") == 0 && (call.flags & LOCK_EX) && result == 0 && !done->exchange(true))
            act();
    };
}

// The exit code of a child that lacked what its test needs, and where it
// writes what that was for its parent to read.
constexpr int kLacking = 77;
int lackWriter = -1;

// In a child: tells the parent what the machine lacks.
int lacking(const QByteArray& what)
{
    if (lackWriter >= 0)
        (void)!::write(lackWriter, what.constData(), size_t(what.size()));
    return kLacking;
}

// Runs f in a child process; what it returns is the child's exit code, and
// lack what it said it lacked.
int inChild(QByteArray& lack, const std::function<int()>& f)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        lackWriter = pipe[1];
        ::_exit(f());
    }
    ::close(pipe[1]);
    char buffer[512];
    ssize_t got = 0;
    while (pid > 0 && (got = ::read(pipe[0], buffer, sizeof buffer)) != 0) {
        if (got > 0)
            lack.append(buffer, got);
        else if (errno != EINTR)
            break;
    }
    ::close(pipe[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Runs the file-system work of a test as a second user, so that the
// permissions it meets are this user's and not the administrator's: the
// effective ids change for the whole process and come back afterwards.
class AsSecondUser {
public:
    AsSecondUser()
    {
        if (::geteuid() != 0)
            return;
        active_ = ::setegid(kSecondGroup) == 0 && ::seteuid(kSecondUser) == 0;
        if (!active_) {
            refused_ = errnoText();
            (void)::setegid(0);
        }
    }
    ~AsSecondUser()
    {
        if (active_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    bool active() const { return active_; }
    // Why the administrator could not become the second user.
    QByteArray refused() const { return refused_; }
    AsSecondUser(const AsSecondUser&) = delete;
    AsSecondUser& operator=(const AsSecondUser&) = delete;

private:
    bool active_ = false;
    QByteArray refused_;
};

// Gives a tree to the second user where the test runs as root.
void giveToSecondUser(const QString& path)
{
    if (::geteuid() != 0)
        return;
    QVERIFY(::lchown(QFile::encodeName(path).constData(), kSecondUser, kSecondGroup) == 0);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), kSecondUser, kSecondGroup) == 0);
}

// Opens the test's root to the second user and gives its tree to them, so
// that their runs of the program reach the same folders.
void shareWithSecondUser(const TestEnv& env)
{
    const QString root = env.tempRoot.path();
    QVERIFY(QFile::setPermissions(root, QFile::permissions(root) | QFileDevice::ExeOther | QFileDevice::ReadOther));
    giveToSecondUser(root);
}

// The program as it runs, set 1 of the mock exam chosen and "确定" pressed,
// the reset on its worker thread; walkSeam runs as the reset opens each
// folder. The candidate folder's root comes from XDG_DATA_HOME.
void startReset()
{
    startup::prepareRun();
    static platform::FakeMessageBox messageBox;
    static platform::FakeShell shell;
    static platform::FakeExplorer explorer;
    platform::Services services = platform::services();
    services.messageBox = &messageBox;
    services.shell = &shell;
    services.explorer = &explorer;
    platform::install(services);
    forms::get<Form21>().Command4->click(); // 进入模拟考试系统
    Form10& chooser = forms::get<Form10>();
    chooser.Combo1->setCurrentIndex(chooser.Combo1->findText(QStringLiteral("第1套")));
    chooser.Command2->click(); // 确定: the reset goes on on its thread
}

// The slow reset the program is ended during: the application ends at once
// while the worker still deletes.
int endDuringReset(int argc, char** argv)
{
    // The seam outlives the application, whose end waits for the reset
    // still making calls through it on the worker.
    CallSeam seam;
    QApplication app(argc, argv);
    seam.before = [](const CallSeam::Call& call) {
        if (qstrcmp(call.name, "unlinkat") == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return 0;
    };
    startReset();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

// The reset the program is sent a signal during: held once it has locked
// the candidate folder, before anything is deleted, it says "held" on its output and goes
// on once a line comes on its input; the program says "ending" as its event
// loop ends. With RESET_SAFETY_MESSAGE_BEFORE_LOOP set, a message shows
// before the event loop begins, as one of the start may, and the program
// says "shown" once it does.
int signalDuringReset(int argc, char** argv)
{
    // The seam outlives the application, whose end waits for the reset,
    // let go on "ending" and still making calls through it on the worker.
    CallSeam seam;
    QApplication app(argc, argv);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        std::fputs("ending\n", stdout);
        std::fflush(stdout);
    });
    seam.after = afterTheLock([] {
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        char c = 0;
        while (::read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
        }
    });
    startReset();
    if (qEnvironmentVariableIsSet("RESET_SAFETY_MESSAGE_BEFORE_LOOP")) {
        QTimer::singleShot(0, [] {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
        });
        platform::DesktopMessageBox().show({QStringLiteral("找不到文件夹：c:\\wexam\\15010001\\WORD1"),
                                            QStringLiteral("提示"), platform::Buttons::Ok,
                                            platform::Icon::Information});
    }
    return startup::runToTheEnd();
}

} // namespace

class ResetSafetyTest : public QObject {
    Q_OBJECT
private slots:
    // Every temporary folder of the tests lies in a scratch folder of their
    // own, which the second user may pass through to the folders shared
    // with them. Made only once tests run: a listing of them (-functions,
    // -datatags) ends the program without a clean-up.
    void initTestCase()
    {
        scratch_.emplace();
        QVERIFY(scratch_->isValid());
        QCOMPARE(::chmod(QFile::encodeName(scratch_->path()).constData(), 0711), 0);
        qputenv("TMPDIR", QFile::encodeName(scratch_->path()));
    }
    // The tests take rights away from folders they made (read-only folders,
    // folders that cannot be entered or listed) and may stop before they
    // give them back: once a row ends, this user gets them back and all the
    // row made goes, run as any user; what stays fails the row.
    void cleanup()
    {
        openUp(scratch_->path());
        const QDir scratch(scratch_->path());
        const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QFileInfo& entry : scratch.entryInfoList(all)) {
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
        QVERIFY2(scratch.isEmpty(all), qPrintable(QStringLiteral("left in %1: ").arg(scratch_->path()) +
                                                  scratch.entryList(all).join(QStringLiteral(", "))));
    }
    void cleanupTestCase()
    {
        if (tmpdir_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir_);
        scratch_.reset();
    }

    // A folder bind-mounted into a practice folder (same disk, same device
    // number) holds a file and a read-only folder. No deletion enters it or
    // changes a mode in it, with or without clearing read-only entries,
    // whether it lies inside the deleted tree or is the tree itself, and
    // nothing else of that tree goes either.
    void mountedFolderIsNeverEntered_data()
    {
        QTest::addColumn<bool>("clearReadOnly");
        QTest::addColumn<bool>("mountIsTop");
        QTest::newRow("inside, clearing read-only") << true << false;
        QTest::newRow("inside, without clearing") << false << false;
        QTest::newRow("the top folder, clearing read-only") << true << true;
        QTest::newRow("the top folder, without clearing") << false << true;
    }
    void mountedFolderIsNeverEntered()
    {
        QFETCH(bool, clearReadOnly);
        QFETCH(bool, mountIsTop);
        TestEnv env;
        QTemporaryDir outside;
        const QString mounted = outside.path() + QStringLiteral("/shared");
        QVERIFY(QDir().mkpath(mounted + QStringLiteral("/locked")));
        touchFile(mounted + QStringLiteral("/file.txt"));
        touchFile(mounted + QStringLiteral("/locked/inner.txt"));
        QVERIFY(QFile::setPermissions(mounted + QStringLiteral("/locked/inner.txt"), QFileDevice::ReadOwner));
        QVERIFY(
            QFile::setPermissions(mounted + QStringLiteral("/locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QStringList before = snapshot(mounted);

        const QString top = kCandidateFolder + QStringLiteral("\\SSSQQQ");
        makeFolder(env, top + QStringLiteral("\\FBNRTY"));
        makeFile(env, top + QStringLiteral("\\work.txt"));
        const QString mountPoint = mountIsTop ? top : top + QStringLiteral("\\FBNRTY");
        const QStringList tree = folderTree(env, top);

        platform::FileSystem& fs = *env.fileSystem;
        QByteArray lack;
        const int result = inChild(lack, [&] {
            if (const QByteArray missing =
                    mountedPrivately([&] { return bindMount(mounted, localPath(env, mountPoint)); });
                !missing.isEmpty())
                return lacking(missing);
            const bool deleted = fs.deleteFolder(top, clearReadOnly);
            return deleted ? 1 : fs.lastFault() != Fault::OtherDevice ? 2 : 0;
        });
        if (result == kLacking)
            SKIP_OR_FAIL_LACKING(lack);
        QVERIFY2(result != 1, "the tree holding the mount was deleted");
        QVERIFY2(result != 2, "refused, but not as another mount");
        QCOMPARE(result, 0);
        QCOMPARE(snapshot(mounted), before);
        QCOMPARE(folderTree(env, top), tree);
    }

    // Where this user may not remove the whole tree, none of it goes, in
    // each of the three resets, and the message names what blocks and why,
    // in one line: the candidate folder itself at fault (read-only) stops
    // the reset before anything is tried; a folder that may be listed but
    // not entered is named as one that cannot be entered, with the advice to
    // let this user enter it. Run as a second user where the test runs as
    // the administrator, who may remove anything; the rows of a folder this
    // user cannot enter or list need no administrator, as anyone can make
    // such a folder of their own.
    void treeThatCannotGoStaysWhole_data()
    {
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("fixture");
        for (const char* reset : {"mock exam", "paper", "older paper"}) {
            QTest::addRow("%s, read-only holding folder", reset) << reset << "readOnlyHolder";
            QTest::addRow("%s, sub-folder of another owner", reset) << reset << "otherOwner";
            QTest::addRow("%s, folder that cannot be entered", reset) << reset << "unsearchable";
            QTest::addRow("%s, folder that may be entered but not listed", reset) << reset << "unlistable";
            QTest::addRow("%s, another user's file in a sticky folder", reset) << reset << "sticky";
        }
    }
    void treeThatCannotGoStaysWhole()
    {
        QFETCH(QString, reset);
        QFETCH(QString, fixture);
        const bool ownFolder = fixture == QLatin1String("readOnlyHolder") || fixture == QLatin1String("unsearchable") ||
                               fixture == QLatin1String("unlistable");
        if (!ownFolder && ::geteuid() != 0)
            SKIP_OR_FAIL_LACKING("root: a folder of another owner can only be made by the administrator");
        TestEnv env;
        const bool legacy = reset == QLatin1String("older paper");
        const QString holder = legacy ? kLegacyFolder : kCandidateFolder;
        const QString top = holder + (legacy ? QStringLiteral("\\HNWQMW") : QStringLiteral("\\SSSQQQ"));
        makeFolder(env, top + QStringLiteral("\\OLD"));
        makeFile(env, top + QStringLiteral("\\OLD\\mine.txt"));
        makeFile(env, top + QStringLiteral("\\work.txt"));
        shareWithSecondUser(env);
        const bool holderAtFault = fixture == QLatin1String("readOnlyHolder");
        mode_t closedMode = 0; // of OLD, where this user may not enter or list it
        const QString blocker = holderAtFault                        ? holder
                                : fixture == QLatin1String("sticky") ? top + QStringLiteral("\\OLD\\mine.txt")
                                                                     : top + QStringLiteral("\\OLD");
        if (holderAtFault) {
            QVERIFY(QFile::setPermissions(localPath(env, holder), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                                      QFileDevice::ReadOther | QFileDevice::ExeOther));
        } else if (fixture == QLatin1String("otherOwner")) {
            // Left to the administrator: the second user may not empty it.
            const QByteArray old = QFile::encodeName(localPath(env, top + QStringLiteral("\\OLD")));
            QVERIFY(::chown(old.constData(), 0, 0) == 0);
            QVERIFY(::chown((old + "/mine.txt").constData(), 0, 0) == 0);
        } else if (fixture == QLatin1String("sticky")) {
            // Open to all, as /tmp is, and the administrator's: the second
            // user may remove only their own entries in it.
            const QByteArray old = QFile::encodeName(localPath(env, top + QStringLiteral("\\OLD")));
            QVERIFY(::chown(old.constData(), 0, 0) == 0);
            QVERIFY(::chmod(old.constData(), 01777) == 0);
            QVERIFY(::chown((old + "/mine.txt").constData(), 0, 0) == 0);
        } else if (fixture == QLatin1String("unlistable")) {
            closedMode = 0300;
        } else {
            // The second user's own folder, readable but not searchable,
            // hides a folder of the administrator that it may not empty.
            const QByteArray old = QFile::encodeName(localPath(env, top + QStringLiteral("\\OLD")));
            QVERIFY(::mkdir((old + "/kept").constData(), 0755) == 0);
            QVERIFY(::close(::open((old + "/kept/admin.txt").constData(), O_WRONLY | O_CREAT, 0644)) == 0);
            closedMode = 0600;
        }
        // Seen before it is closed: this user may not see inside it after.
        const QStringList tree = folderTree(env, top);
        if (closedMode != 0)
            QVERIFY(::chmod(QFile::encodeName(localPath(env, top + QStringLiteral("\\OLD"))).constData(), closedMode) ==
                    0);

        QStringList messages;
        QList<folders::FolderTrouble> trouble;
        {
            AsSecondUser user;
            // The administrator may remove anything: run as them, the tree
            // would go for the wrong reason.
            if (::geteuid() == 0)
                SKIP_OR_FAIL_LACKING("a second user to run as: the administrator may remove any entry, and cannot "
                                     "become nobody (65534) here: " +
                                     user.refused());
            if (reset == QLatin1String("older paper")) {
                trouble = legacy::resetFolders(*env.fileSystem, 9);
            } else if (reset == QLatin1String("paper")) {
                openers::openPaper(1, false);
            } else {
                openExam(QStringLiteral("第1套"));
            }
            messages = env.messages();
        }
        const bool unlistable = fixture == QLatin1String("unlistable");
        const bool unsearchable = fixture == QLatin1String("unsearchable");
        if (unlistable || unsearchable)
            ::chmod(QFile::encodeName(localPath(env, top + QStringLiteral("\\OLD"))).constData(), 0755);
        QCOMPARE(folderTree(env, top), tree);
        if (legacy) {
            QCOMPARE(trouble.size(), 1);
            QCOMPARE(trouble.first().folder, holderAtFault ? holder : unsearchable ? blocker : top);
            QCOMPARE(trouble.first().fault, unlistable     ? Fault::CannotList
                                            : unsearchable ? Fault::CannotEnter
                                                           : Fault::NoPermission);
            messages << folders::folderTroubleText(trouble);
        }
        QCOMPARE(messages.size(), 1);
        const QString& text = messages.first();
        const QString why = holderAtFault                            ? QStringLiteral("不允许当前用户删除")
                            : fixture == QLatin1String("otherOwner") ? QStringLiteral("属于其他用户")
                            : fixture == QLatin1String("sticky")
                                ? QStringLiteral("在设有粘滞位的文件夹中，属于其他用户")
                                : QStringLiteral("不允许当前用户查看其中的内容");
        const QString line =
            holderAtFault ? holder + QStringLiteral("（未清理本套文件夹") : top + QStringLiteral("（无法删除");
        // One that may be listed but not entered is named itself as one
        // that cannot be entered, as a folder on the way would be, and
        // neither as read-only nor as one that cannot be listed.
        if (unsearchable) {
            QVERIFY2(text.contains(blocker + QStringLiteral("（无法进入：不允许当前用户进入这个文件夹）")),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("请在所列文件夹的属性中让当前用户可以进入它")), qPrintable(text));
            for (const char* wrong : {"可能为只读", "取消只读", "查看其中的内容", "无法列出"})
                QVERIFY2(!text.contains(QString::fromUtf8(wrong)), qPrintable(text));
            QVERIFY2(text.count(QStringLiteral("（无法")) == 1, qPrintable(text));
            return;
        }
        QVERIFY2(text.contains(line), qPrintable(text));
        QVERIFY2(text.contains(blocker + QLatin1Char(' ') + why), qPrintable(text));
        // The candidate folder at fault is its one line: no practice folder
        // is named after it as unmade.
        if (holderAtFault)
            QVERIFY2(text.count(QStringLiteral("（")) == 1, qPrintable(text));
        // One that may be entered but not listed is said to be so, not to be
        // read-only.
        if (unlistable) {
            QVERIFY2(text.contains(QStringLiteral("无法列出其中的内容")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("可能为只读")), qPrintable(text));
        }
    }

    // Another process keeps swapping the first folder of a tree for a link
    // to a folder outside while the tree is deleted and made again, again
    // and again: no folder is ever made outside, whether the tree is made
    // folder by folder (as the resets do) or as one path. Without creation
    // relative to opened folders a few rounds in a thousand went outside.
    void creationNeverFollowsASwappedLink_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<bool>("asOnePath");
        const QStringList mock{QStringLiteral("SSSQQQ"), QStringLiteral("SSSQQQ\\FBNRTY")};
        const QStringList older{QStringLiteral("HNWQMW"), QStringLiteral("HNWQMW\\ANHGK"),
                                QStringLiteral("HNWQMW\\ANHGK\\QWEGGH")};
        QTest::newRow("mock exam, folder by folder") << kCandidateFolder << mock << false;
        QTest::newRow("older paper, folder by folder") << kLegacyFolder << older << false;
        QTest::newRow("mock exam, as one path") << kCandidateFolder << mock << true;
    }
    void creationNeverFollowsASwappedLink()
    {
        QFETCH(QString, candidate);
        QFETCH(QStringList, tree);
        QFETCH(bool, asOnePath);
        TestEnv env;
        QTemporaryDir outside;
        makeFolder(env, candidate);
        platform::FileSystem& fs = *env.fileSystem;
        const QByteArray swapped = QFile::encodeName(localPath(env, candidate + QLatin1Char('\\') + tree.first()));
        const QByteArray aside = swapped + ".aside";
        const QByteArray target = QFile::encodeName(outside.path());
        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            while (!stop.load()) {
                const bool moved = ::rename(swapped.constData(), aside.constData()) == 0;
                if (::symlink(target.constData(), swapped.constData()) == 0) {
                    sched_yield();
                    struct stat st {};
                    if (::lstat(swapped.constData(), &st) == 0 && S_ISLNK(st.st_mode))
                        ::unlink(swapped.constData());
                }
                if (moved)
                    ::rename(aside.constData(), swapped.constData());
                sched_yield();
            }
        });
        for (int round = 0; round < 1000 && QDir(outside.path()).isEmpty(); ++round) {
            fs.deleteFolder(candidate + QLatin1Char('\\') + tree.first(), true);
            if (asOnePath) {
                makeWindowsPath(fs, candidate + QLatin1Char('\\') + tree.last());
            } else {
                for (const QString& folder : tree)
                    fs.createFolder(candidate + QLatin1Char('\\') + folder);
            }
        }
        stop = true;
        swapper.join();
        QVERIFY2(QDir(outside.path()).isEmpty(),
                 qPrintable(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ')));
    }

    // An entry set immutable or append-only cannot be deleted, by its owner
    // or the administrator: each reset finds it before deleting anything,
    // leaves the whole folder as it is and says the entry is locked and how
    // the lock is lifted. The candidate folder itself set so stops the
    // reset with one line that names it, before anything is tried. On an
    // ext4 image mounted at the candidate folder's parent in a mount
    // namespace of the test's own.
    void lockedEntriesLeaveTheFolderWhole_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("lift");
        addResetRows([](const char* reset, bool legacy) {
            QTest::addRow("%s, immutable file", reset)
                << legacy << "OLD/mine.txt" << int(FS_IMMUTABLE_FL) << "chattr -i";
            QTest::addRow("%s, append-only file", reset)
                << legacy << "OLD/mine.txt" << int(FS_APPEND_FL) << "chattr -a";
            QTest::addRow("%s, immutable empty folder", reset)
                << legacy << "EMPTY" << int(FS_IMMUTABLE_FL) << "chattr -i";
            QTest::addRow("%s, append-only folder", reset) << legacy << "OLD" << int(FS_APPEND_FL) << "chattr -a";
            QTest::addRow("%s, the candidate folder immutable", reset)
                << legacy << ".." << int(FS_IMMUTABLE_FL) << "chattr -i";
            QTest::addRow("%s, the candidate folder append-only", reset)
                << legacy << ".." << int(FS_APPEND_FL) << "chattr -a";
        });
    }
    void lockedEntriesLeaveTheFolderWhole()
    {
        QFETCH(bool, legacy);
        QFETCH(QString, entry);
        QFETCH(int, flag);
        QFETCH(QString, lift);
        if (::geteuid() != 0)
            SKIP_OR_FAIL_LACKING(
                "root: only the administrator may loop-mount the ext4 image the attributes are set on");
        QTemporaryDir images;
        const QString image = images.path() + QStringLiteral("/folders.img");
        const QString mkfsProgram = mkfsExt4();
        if (mkfsProgram.isEmpty())
            SKIP_OR_FAIL_LACKING("mkfs.ext4 (e2fsprogs) to make an ext4 image with: neither on PATH nor in /usr/sbin "
                                 "or /sbin");
        QProcess mkfs;
        mkfs.start(mkfsProgram, {QStringLiteral("-q"), QStringLiteral("-F"), image, QStringLiteral("4M")});
        if (!mkfs.waitForStarted(30000))
            SKIP_OR_FAIL_LACKING("mkfs.ext4 (e2fsprogs) to make an ext4 image with: " + mkfsProgram.toLocal8Bit() +
                                 " does not start: " + mkfs.errorString().toLocal8Bit());
        if (!mkfs.waitForFinished(30000) || mkfs.exitStatus() != QProcess::NormalExit || mkfs.exitCode() != 0)
            SKIP_OR_FAIL_LACKING("an ext4 image: mkfs.ext4 failed: " + mkfs.readAllStandardError().trimmed());
        TestEnv env;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        makeFolder(env, parent);
        const QString locked = localPath(env, top) + QLatin1Char('/') + entry;

        QByteArray lack;
        const int result = inChild(lack, [&]() -> int {
            if (const QByteArray missing =
                    mountedPrivately([&] { return mountExt4Image(image, localPath(env, parent)); });
                !missing.isEmpty())
                return lacking(missing);
            makeFolder(env, top + QStringLiteral("\\OLD"));
            makeFolder(env, top + QStringLiteral("\\EMPTY"));
            makeFile(env, top + QStringLiteral("\\OLD\\mine.txt"));
            makeFile(env, top + QStringLiteral("\\work.txt"));
            if (!changeAttribute(locked, flag, true))
                return lacking("chattr's attributes on the ext4 image: FS_IOC_SETFLAGS is refused: " + errnoText());
            // Lifted on every way out of the child, so that the image can go.
            const auto unlock = qScopeGuard([&] { changeAttribute(locked, flag, false); });
            const QStringList tree = folderTree(env, top);
            const QList<folders::FolderTrouble> trouble = runReset(*env.fileSystem, legacy);
            const QStringList after = folderTree(env, top);
            if (after != tree)
                return 1;
            const QString text = folders::folderTroubleText(trouble);
            const bool itself = entry == QLatin1String("..");
            const QString named =
                itself ? candidate
                       : top + QLatin1Char('\\') + QString(entry).replace(QLatin1Char('/'), QLatin1Char('\\'));
            if (trouble.isEmpty() || trouble.first().folder != (itself ? candidate : top) ||
                trouble.first().fault != Fault::Locked || (itself && trouble.size() != 1))
                return 2;
            if (!trouble.first().blocker.startsWith(named + QLatin1Char(' ')) ||
                !trouble.first().blocker.contains(lift) || !text.contains(trouble.first().blocker) ||
                !text.contains(QStringLiteral("锁定")))
                return 3;
            return 0;
        });
        if (result == kLacking)
            SKIP_OR_FAIL_LACKING(lack);
        QVERIFY2(result != 1, "part of the folder holding the locked entry was deleted");
        QVERIFY2(result != 2, "the locked entry was not reported as locked");
        QVERIFY2(result != 3, "the message does not name the entry or how to lift its lock");
        QCOMPARE(result, 0);
    }

    // The candidate folder itself mounted (bind-mounted from elsewhere) is
    // left alone by each reset with the message of a mount inside it; a
    // mount above it (its parent on another disk) changes nothing.
    void mountedCandidateFolderIsLeftAlone_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("atParent");
        addResetRows([](const char* reset, bool legacy) {
            QTest::addRow("%s, the candidate folder mounted", reset) << legacy << false;
            QTest::addRow("%s, its parent mounted", reset) << legacy << true;
        });
    }
    void mountedCandidateFolderIsLeftAlone()
    {
        QFETCH(bool, legacy);
        QFETCH(bool, atParent);
        TestEnv env;
        QTemporaryDir source;
        const auto [candidate, parent, topPath] = ResetPlace(legacy);
        const QString top = topPath.mid(candidate.size() + 1);
        const QString mountPoint = atParent ? parent : candidate;
        const QString below = atParent ? candidate.mid(parent.size() + 1) + QLatin1Char('/') : QString();
        QVERIFY(QDir().mkpath(source.path() + QLatin1Char('/') + below + top + QStringLiteral("/elsewhere")));
        touchFile(source.path() + QLatin1Char('/') + below + top + QStringLiteral("/elsewhere/work.txt"));
        makeFolder(env, candidate);
        const QStringList before = snapshot(source.path());

        QByteArray lack;
        const int result = inChild(lack, [&]() -> int {
            if (const QByteArray missing =
                    mountedPrivately([&] { return bindMount(source.path(), localPath(env, mountPoint)); });
                !missing.isEmpty())
                return lacking(missing);
            const QList<folders::FolderTrouble> trouble = runReset(*env.fileSystem, legacy);
            if (atParent)
                return trouble.isEmpty() && !QFileInfo::exists(localPath(env, candidate + QLatin1Char('\\') + top +
                                                                                  QStringLiteral("\\elsewhere")))
                           ? 0
                           : 1;
            if (trouble.size() != 1 || trouble.first().fault != Fault::OtherDevice ||
                trouble.first().folder != candidate)
                return 2;
            const QString text = folders::folderTroubleText(trouble);
            return text.contains(QStringLiteral("其中挂载着另一个磁盘")) && text.contains(QStringLiteral("挂载点")) ? 0
                                                                                                                    : 3;
        });
        if (result == kLacking)
            SKIP_OR_FAIL_LACKING(lack);
        QVERIFY2(result != 1, "a mount above the candidate folder stopped its reset");
        QVERIFY2(result != 2, "the mounted candidate folder was not refused as a mount");
        QVERIFY2(result != 3, "the message does not say that a disk is mounted there");
        QCOMPARE(result, 0);
        if (!atParent)
            QCOMPARE(snapshot(source.path()), before);
    }

    // A candidate folder on a disk mounted read-only is left alone by each
    // reset with one line that names the read-only disk and advice that can
    // help (mount it writable, or keep the folders elsewhere), not a
    // permission that the file's properties could change.
    void readOnlyDiskIsNamedAsOne_data()
    {
        QTest::addColumn<bool>("legacy");
        addResetRows([](const char* reset, bool legacy) { QTest::addRow("%s", reset) << legacy; });
    }
    void readOnlyDiskIsNamedAsOne()
    {
        QFETCH(bool, legacy);
        TestEnv env;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        makeFolder(env, top + QStringLiteral("\\old"));
        makeFile(env, top + QStringLiteral("\\old\\work.txt"));
        const QString disk = localPath(env, parent);
        const QStringList before = snapshot(disk);

        QByteArray lack;
        const int result = inChild(lack, [&]() -> int {
            if (const QByteArray missing = mountedPrivately([&]() -> QByteArray {
                    if (QByteArray refused = bindMount(disk, disk); !refused.isEmpty())
                        return refused;
                    if (::mount(nullptr, QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                                nullptr) != 0)
                        return "a read-only bind mount: " + errnoText();
                    return {};
                });
                !missing.isEmpty())
                return lacking(missing);
            const QList<folders::FolderTrouble> trouble = runReset(*env.fileSystem, legacy);
            if (trouble.size() != 1 || trouble.first().fault != Fault::ReadOnlyDisk ||
                trouble.first().folder != candidate)
                return 1;
            const QString text = folders::folderTroubleText(trouble);
            return text.contains(QStringLiteral("所在的磁盘是只读的")) && text.contains(QStringLiteral("remount,rw")) &&
                           !text.contains(QStringLiteral("权限")) && !text.contains(QStringLiteral("属性"))
                       ? 0
                       : 2;
        });
        if (result == kLacking)
            SKIP_OR_FAIL_LACKING(lack);
        QVERIFY2(result != 1, "the reset was not refused as one on a read-only disk");
        QVERIFY2(result != 2, "the message does not name the read-only disk, or names a permission");
        QCOMPARE(result, 0);
        QCOMPARE(snapshot(disk), before);
    }

    // A reset waits while another program holds the candidate folder's
    // lock: it goes on once the lock is let go within the wait, and else
    // does nothing and says another window is preparing the folder.
    void secondProgramWaitsForTheLock_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("released");
        addResetRows([](const char* reset, bool legacy) {
            QTest::addRow("%s, let go during the wait", reset) << legacy << true;
            QTest::addRow("%s, held past the wait", reset) << legacy << false;
        });
    }
    void secondProgramWaitsForTheLock()
    {
        QFETCH(bool, legacy);
        QFETCH(bool, released);
        TestEnv env;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        makeFolder(env, top);
        makeFile(env, top + QStringLiteral("\\work.txt"));
        const QStringList tree = folderTree(env, top);
        // The other program: a file system of its own on the same folders.
        platform::FileSystem other(env.fileSystem->root());
        auto held = std::make_unique<platform::FileSystem::FolderLock>(other.lockFolder(candidate));
        QVERIFY(held->held());
        env.fileSystem->setLockWait(released ? 20000 : 300);
        std::thread letGo;
        if (released)
            letGo = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                held.reset();
            });
        QElapsedTimer waited;
        waited.start();
        const QList<folders::FolderTrouble> trouble = runReset(*env.fileSystem, legacy);
        const qint64 elapsed = waited.elapsed();
        if (letGo.joinable())
            letGo.join();
        QVERIFY(elapsed >= 250);
        if (released) {
            QVERIFY(trouble.isEmpty());
            QVERIFY(!QFileInfo::exists(localPath(env, top + QStringLiteral("\\work.txt"))));
            return;
        }
        QCOMPARE(trouble.size(), 1);
        QCOMPARE(trouble.first().fault, Fault::Preparing);
        QCOMPARE(folderTree(env, top), tree);
        QVERIFY(folders::folderTroubleText(trouble).contains(QStringLiteral("另一个窗口正在准备")));
    }

    // Set folders match without regard to the case of A to Z only: a folder
    // whose name matches one only through Unicode case folding (a long s for
    // an s, the Kelvin sign for a K) is another folder, and stays with all
    // its contents in each of the three resets, while the set folder beside
    // it is reset.
    void lookalikeNamesAreNotSetFolders_data()
    {
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("setFolder");
        QTest::addColumn<QString>("lookalike");
        for (const char* reset : {"mock exam", "paper"}) {
            QTest::addRow("%s, long s for the first S of SSSQQQ", reset)
                << reset << "SSSQQQ" << QStringLiteral("\u017fSSQQQ");
            QTest::addRow("%s, long s in QSKML", reset) << reset << "QSKML" << QStringLiteral("Q\u017fKML");
            QTest::addRow("%s, Kelvin sign in QSKML", reset) << reset << "QSKML" << QStringLiteral("QS\u212aML");
            QTest::addRow("%s, long s in lower case", reset) << reset << "SSSQQQ" << QStringLiteral("s\u017fsqqq");
        }
        QTest::newRow("older paper, long s in FOREST") << "older paper"
                                                       << "FOREST" << QStringLiteral("FORE\u017fT");
        QTest::newRow("older paper, Kelvin sign in REAMK") << "older paper"
                                                           << "REAMK" << QStringLiteral("REAM\u212a");
        QTest::newRow("older paper, Kelvin sign in lower case") << "older paper"
                                                                << "REAMK" << QStringLiteral("ream\u212a");
    }
    void lookalikeNamesAreNotSetFolders()
    {
        QFETCH(QString, reset);
        QFETCH(QString, setFolder);
        QFETCH(QString, lookalike);
        TestEnv env;
        const bool legacy = reset == QLatin1String("older paper");
        const QString candidate = (legacy ? kLegacyFolder : kCandidateFolder) + QLatin1Char('\\');
        const QString real = candidate + setFolder;
        const QString alike = candidate + lookalike;
        makeFolder(env, alike + QStringLiteral("\\OLD"));
        makeFile(env, alike + QStringLiteral("\\OLD\\mine.txt"));
        makeFile(env, alike + QStringLiteral("\\work.txt"));
        makeFolder(env, real + QStringLiteral("\\OLD"));
        makeFile(env, real + QStringLiteral("\\work.txt"));
        const QStringList kept = folderTree(env, alike);
        QCOMPARE(kept.size(), 3);

        QList<folders::FolderTrouble> trouble;
        if (legacy)
            trouble = legacy::resetFolders(*env.fileSystem, 15); // FOREST made again, REAMK deleted
        else if (reset == QLatin1String("paper"))
            openers::openPaper(1, false);
        else
            openExam(QStringLiteral("第1套"));
        QVERIFY(trouble.isEmpty());
        QCOMPARE(env.messages(), QStringList{});
        QCOMPARE(folderTree(env, alike), kept);
        QVERIFY(!QFileInfo::exists(localPath(env, real + QStringLiteral("\\work.txt"))));
        QVERIFY(!QFileInfo::exists(localPath(env, real + QStringLiteral("\\OLD"))));
    }

    // The lock is on the candidate folder itself: whatever holds the name a
    // lock file beside it could have (".15010001.lock": a link, a dangling
    // link, a folder, a file of another user) neither keeps another program
    // from taking the lock nor lets two resets work at once. Each held lock
    // keeps the other reset out, and two resets started together again and
    // again both end without trouble; the entry stays as it was.
    void lockCannotBeTakenAway_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QString>("entry");
        addResetRows([](const char* reset, bool legacy) {
            for (const char* entry : {"link", "dangling link", "folder", "file of another user"})
                QTest::addRow("%s, %s", reset, entry) << legacy << QString::fromLatin1(entry);
        });
    }
    void lockCannotBeTakenAway()
    {
        QFETCH(bool, legacy);
        QFETCH(QString, entry);
        TestEnv env;
        QTemporaryDir outside;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        makeFolder(env, top + QStringLiteral("\\OLD"));
        makeFile(env, top + QStringLiteral("\\work.txt"));
        shareWithSecondUser(env);
        const QByteArray place = QFile::encodeName(localPath(env, parent) + QStringLiteral("/.") +
                                                   candidate.mid(parent.size() + 1) + QStringLiteral(".lock"));
        const QByteArray target = QFile::encodeName(outside.path() + QStringLiteral("/lock"));
        if (entry == QLatin1String("link")) {
            touchFile(outside.path() + QStringLiteral("/lock"));
            QCOMPARE(::symlink(target.constData(), place.constData()), 0);
        } else if (entry == QLatin1String("dangling link")) {
            QCOMPARE(::symlink(target.constData(), place.constData()), 0);
        } else if (entry == QLatin1String("folder")) {
            QCOMPARE(::mkdir(place.constData(), 0755), 0);
        } else {
            // The administrator's, left by a run under sudo; where the test
            // is not the administrator, a file this user cannot open.
            const int fd = ::open(place.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
            if (::geteuid() != 0)
                QCOMPARE(::chmod(place.constData(), 0), 0);
        }
        struct stat before {};
        QCOMPARE(::lstat(place.constData(), &before), 0);
        const QStringList tree = folderTree(env, top);
        const auto set = mockexam::findSet(sets::key(1));
        QVERIFY(set);
        const auto reset = [&](platform::FileSystem& fs) {
            return legacy ? legacy::resetFolders(fs, 9) : folders::resetSetFolders(fs, *set);
        };

        AsSecondUser user;
        // The administrator opens the file of another user as well: run as
        // them, the entry could not stand in the lock's way for the reason
        // this is about.
        if (::geteuid() == 0)
            SKIP_OR_FAIL_LACKING("a second user to run as: the administrator may open any file, and cannot become "
                                 "nobody (65534) here: " +
                                 user.refused());
        platform::FileSystem other(env.fileSystem->root());
        for (platform::FileSystem* holder : {&other, env.fileSystem.get()}) {
            platform::FileSystem& waiting = holder == &other ? *env.fileSystem : other;
            const platform::FileSystem::FolderLock held = holder->lockFolder(candidate);
            QVERIFY(held.held());
            waiting.setLockWait(200);
            const QList<folders::FolderTrouble> trouble = reset(waiting);
            QCOMPARE(trouble.size(), 1);
            QCOMPARE(trouble.first().fault, Fault::Preparing);
            QCOMPARE(folderTree(env, top), tree);
        }

        // Slowed, so that the two resets would overlap without the lock.
        CallSeam seam;
        seam.before = [](const CallSeam::Call& call) {
            if (qstrcmp(call.name, "unlinkat") == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return 0;
        };
        std::atomic<int> wrong{0};
        std::atomic<int> done{0};
        QStringList said;
        std::mutex saying;
        const auto run = [&](platform::FileSystem& fs) {
            fs.setLockWait(60000);
            for (int round = 0; round < 12; ++round) {
                const QList<folders::FolderTrouble> trouble = reset(fs);
                if (!trouble.isEmpty()) {
                    ++wrong;
                    const std::lock_guard<std::mutex> guard(saying);
                    said << folders::folderTroubleText(trouble);
                }
                ++done;
            }
        };
        std::thread first([&] { run(*env.fileSystem); });
        std::thread second([&] { run(other); });
        first.join();
        second.join();
        QVERIFY2(wrong.load() == 0, qPrintable(said.join(QStringLiteral("\n---\n"))));
        QCOMPARE(done.load(), 24);
        struct stat after {};
        QCOMPARE(::lstat(place.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
    }

    // A candidate folder that cannot be locked is left as it is, with a
    // message that says why, rather than reset without the lock: one that
    // cannot be opened to be locked (this user may write and search it, but
    // not read it), and one on a file system that takes no locks (an NFS
    // home without a lock service), which is no other program at work.
    void folderThatCannotBeLockedIsLeftAlone_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<int>("lockError"); // what flock says, or 0 where the folder cannot be opened
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("words");
        addResetRows([](const char* reset, bool legacy) {
            QTest::addRow("%s, a folder this user cannot read", reset)
                << legacy << 0 << Fault::CannotList << "不允许当前用户读取，无法列出其中的内容";
            // A file system without locks, or one that does not support
            // them (a FUSE or network file system), or whose lock service
            // fails: the file system refused the lock, no program holds it.
            const std::pair<int, const char*> refusals[] = {
                {ENOLCK, "ENOLCK"}, {EOPNOTSUPP, "EOPNOTSUPP"}, {ENOSYS, "ENOSYS"}, {EINVAL, "EINVAL"}, {EIO, "EIO"}};
            for (const auto& [error, name] : refusals)
                QTest::addRow("%s, a file system that refuses the lock (%s)", reset, name)
                    << legacy << error << Fault::NoLocks << "所在的文件系统无法给它加锁";
        });
    }
    void folderThatCannotBeLockedIsLeftAlone()
    {
        QFETCH(bool, legacy);
        QFETCH(int, lockError);
        QFETCH(Fault, fault);
        QFETCH(QString, words);
        TestEnv env;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        makeFolder(env, top + QStringLiteral("\\OLD"));
        makeFile(env, top + QStringLiteral("\\work.txt"));
        shareWithSecondUser(env);
        const QStringList tree = folderTree(env, top);
        QList<folders::FolderTrouble> trouble;
        if (lockError != 0) {
            CallSeam seam;
            seam.before = [lockError](const CallSeam::Call& call) {
                return qstrcmp(call.name, "flock") == 0 ? lockError : 0;
            };
            trouble = runReset(*env.fileSystem, legacy);
        } else {
            QCOMPARE(::chmod(QFile::encodeName(localPath(env, candidate)).constData(), 0300), 0);
            {
                AsSecondUser user;
                if (::geteuid() == 0)
                    SKIP_OR_FAIL_LACKING("a second user to run as: the administrator may open any folder, and cannot "
                                         "become nobody (65534) here: " +
                                         user.refused());
                trouble = runReset(*env.fileSystem, legacy);
            }
            QCOMPARE(::chmod(QFile::encodeName(localPath(env, candidate)).constData(), 0755), 0);
        }
        QCOMPARE(folderTree(env, top), tree);
        QCOMPARE(trouble.size(), 1);
        QCOMPARE(trouble.first().folder, candidate);
        QCOMPARE(trouble.first().fault, fault);
        const QString text = folders::folderTroubleText(trouble);
        QVERIFY2(text.contains(candidate + QStringLiteral("（未清理本套文件夹：") + words), qPrintable(text));
        for (const char* wrong :
             {"可能为只读", "正被其他程序使用", "系统拒绝了操作", "请关闭正在使用这些文件夹的程序", "另一个窗口"})
            QVERIFY2(!text.contains(QString::fromUtf8(wrong)), qPrintable(text));
    }

    // The candidate folder is swapped for a link while a reset works in it,
    // a link into the data location or to a folder elsewhere: nothing in
    // the link's target is deleted and no folder is made there (the set's
    // folders are made only in the folder the reset locked, never through a
    // link put in its place), and the reset says so once, naming the link
    // as what it is: not as a file in the way, nor as a link to elsewhere
    // for each set folder. The older paper's reset says so too.
    void candidateFolderSwappedForALink_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("inside");
        addResetRows([](const char* reset, bool legacy) {
            QTest::addRow("%s, a link into the data location", reset) << legacy << true;
            QTest::addRow("%s, a link elsewhere", reset) << legacy << false;
        });
    }
    void candidateFolderSwappedForALink()
    {
        QFETCH(bool, legacy);
        QFETCH(bool, inside);
        TestEnv env;
        QTemporaryDir outside;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        makeFolder(env, top + QStringLiteral("\\OLD"));
        const QString target = inside ? localPath(env, QStringLiteral("c:\\elsewhere")) : outside.path();
        // Someone's folder, named like the mock exam set's second one.
        QVERIFY(QDir().mkpath(target + QStringLiteral("/QWERTU/QWBNMW")));
        const QString kept = target + QStringLiteral("/QWERTU/QWBNMW/报告.docx");
        touchFile(kept);
        const QStringList before = snapshot(target);
        const QString local = localPath(env, candidate);
        bool swapped = false;
        // As the reset, locked, first opens a folder in it.
        CallSeam seam;
        seam.before = beforeFirstOpenBelow(QFile::encodeName(QFileInfo(local).canonicalFilePath()), [&] {
            swapped = true;
            QVERIFY(QDir().rename(local, local + QStringLiteral(".aside")));
            QVERIFY(QFile::link(target, local));
        });
        const QList<folders::FolderTrouble> trouble = runReset(*env.fileSystem, legacy);
        QVERIFY(swapped);
        QVERIFY(QFileInfo(kept).isFile());
        QCOMPARE(snapshot(target), before);
        const QString text = folders::folderTroubleText(trouble);
        // Said of the link itself, as it is before the lock.
        QVERIFY2(trouble.size() == 1, qPrintable(text));
        QCOMPARE(trouble.first().fault, Fault::Link);
        QVERIFY2(text.contains(candidate + QStringLiteral("（准备中断：本应是文件夹，却是一个链接，未跟随它）")),
                 qPrintable(text));
        for (const char* wrong : {"有同名的文件挡住了", "移走", "无法删除"})
            QVERIFY2(!text.contains(QString::fromUtf8(wrong)), qPrintable(text));
    }

    // A link in the place of a folder below the candidate folder, on the way
    // to a practice folder, is that folder's trouble alone: it is named, not
    // followed, and the mock exam's reset goes on with the set's other
    // folders, as it does for any folder that only it keeps from being
    // prepared.
    void linkBelowTheCandidateFolderKeepsOnlyItsFolder()
    {
        TestEnv env;
        makeFolder(env, QStringLiteral("c:\\elsewhere\\B"));
        makeFile(env, QStringLiteral("c:\\elsewhere\\B\\mine.txt"));
        makeFolder(env, kCandidateFolder);
        const QString link = kCandidateFolder + QStringLiteral("\\A");
        QVERIFY(QFile::link(localPath(env, QStringLiteral("c:\\elsewhere")), localPath(env, link)));
        const QStringList kept = folderTree(env, QStringLiteral("c:\\elsewhere"));
        mockexam::TaskSet set;
        set.folders = {{false, {QStringLiteral("A\\B")}}, {true, {QStringLiteral("C")}}};
        const QList<folders::FolderTrouble> trouble = folders::resetSetFolders(*env.fileSystem, set);
        const QString text = folders::folderTroubleText(trouble);
        QVERIFY2(trouble.size() == 1, qPrintable(text));
        QCOMPARE(trouble.first().fault, Fault::Link);
        QVERIFY2(text.contains(link + QStringLiteral("（无法删除：本应是文件夹，却是一个链接，未跟随它）")),
                 qPrintable(text));
        QVERIFY(env.fileSystem->folderExists(kCandidateFolder + QStringLiteral("\\C")));
        QCOMPARE(folderTree(env, QStringLiteral("c:\\elsewhere")), kept);
    }

    // The folder that holds the candidate folder ("wexam", "exam") may be
    // one this user can enter but not read, or only enter: the reset opens
    // the folders on the way only to go on from them, so entering is
    // enough, and it resets the set's folders as ever. Run as a second user
    // where the test runs as the administrator, who may read any folder.
    void folderOnTheWayNeedsOnlyEntering_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("dataLocation"); // the data location's own folder, else the candidate's parent
        addResetRows([](const char* reset, bool legacy) {
            QTest::addRow("%s, written and entered, not read (0300)", reset) << legacy << 0300 << false;
            QTest::addRow("%s, only entered (0100)", reset) << legacy << 0100 << false;
            QTest::addRow("%s, the data location written and entered (0300)", reset) << legacy << 0300 << true;
            QTest::addRow("%s, the data location only entered (0100)", reset) << legacy << 0100 << true;
        });
    }
    void folderOnTheWayNeedsOnlyEntering()
    {
        QFETCH(bool, legacy);
        QFETCH(int, mode);
        QFETCH(bool, dataLocation);
        TestEnv env;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        makeFolder(env, top + QStringLiteral("\\OLD"));
        makeFile(env, top + QStringLiteral("\\OLD\\mine.txt"));
        shareWithSecondUser(env);
        const QString made = localPath(env, top);
        const QByteArray way = QFile::encodeName(dataLocation ? env.fileSystem->root() : localPath(env, parent));
        QCOMPARE(::chmod(way.constData(), mode_t(mode)), 0);
        const auto restore = qScopeGuard([&way] { ::chmod(way.constData(), 0755); });
        QList<folders::FolderTrouble> trouble;
        {
            AsSecondUser user;
            if (::geteuid() == 0)
                SKIP_OR_FAIL_LACKING("a second user to run as: the administrator may read any folder, and cannot "
                                     "become nobody (65534) here: " +
                                     user.refused());
            trouble = runReset(*env.fileSystem, legacy);
        }
        QVERIFY2(trouble.isEmpty(), qPrintable(folders::folderTroubleText(trouble)));
        QVERIFY(QFileInfo(made).isDir());
        QVERIFY(!QFileInfo::exists(made + QStringLiteral("/OLD")));
    }

    // A folder on the way to a candidate folder that this user may list but
    // not enter (0600) is named as what it is: the folder this user may not
    // enter, not a missing folder beside a folder that exists.
    void folderThatCannotBeEnteredIsNamed_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("closed"); // the folder at 0600
        QTest::newRow("wexam") << kCandidateFolder << "c:\\wexam";
        QTest::newRow("exam") << kLegacyFolder << "c:\\exam";
        QTest::newRow("drive_c") << kCandidateFolder << "c:\\";
        // Named by where it lies on disk, not as a drive's folder that is missing.
        QTest::newRow("the data location") << kCandidateFolder << "";
    }
    void folderThatCannotBeEnteredIsNamed()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, closed);
        TestEnv env;
        makeFolder(env, candidate);
        shareWithSecondUser(env);
        if (closed.isEmpty())
            closed = QDir::toNativeSeparators(env.fileSystem->root());
        const QByteArray local =
            QFile::encodeName(closed.startsWith(QLatin1Char('/')) ? closed : localPath(env, closed));
        QCOMPARE(::chmod(local.constData(), 0600), 0);
        const auto restore = qScopeGuard([&local] { ::chmod(local.constData(), 0755); });
        QList<folders::FolderTrouble> trouble;
        {
            AsSecondUser user;
            if (::geteuid() == 0)
                SKIP_OR_FAIL_LACKING("a second user to run as: the administrator may enter any folder, and cannot "
                                     "become nobody (65534) here: " +
                                     user.refused());
            folders::setUpCandidateFolder(*env.fileSystem, candidate, trouble);
        }
        QCOMPARE(trouble.size(), 1);
        QCOMPARE(trouble.first().fault, Fault::CannotEnter);
        const QString text = folders::folderTroubleText(trouble);
        QVERIFY2(text.contains(closed + QStringLiteral("（无法进入：不允许当前用户进入这个文件夹）")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("让当前用户可以进入它")), qPrintable(text));
        for (const char* wrong : {"上级文件夹不存在", "移走或改名", "可能为只读"})
            QVERIFY2(!text.contains(QString::fromUtf8(wrong)), qPrintable(text));
    }

    // Right after the reset has locked the candidate folder, it is exchanged
    // (renameat2 with RENAME_EXCHANGE, as a person renaming folders at that
    // moment does) with a real folder beside it, or with a link, both
    // holding the set's first folder with a file of their own in it.
    // Nothing is deleted or made in either: neither in the folder exchanged
    // in (now at the candidate folder's place, or the link's target), which
    // is not the one locked, nor in the locked one now beside it, and the
    // reset stops with one line, which says that the candidate folder was
    // moved or replaced, or names the link in its place.
    void exchangeRightAfterTheLock_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("link");
        addResetRows([](const char* reset, bool legacy) {
            QTest::addRow("%s, a real folder", reset) << legacy << false;
            QTest::addRow("%s, a link", reset) << legacy << true;
        });
    }
    void exchangeRightAfterTheLock()
    {
        QFETCH(bool, legacy);
        QFETCH(bool, link);
        TestEnv env;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        const QString topName = top.mid(candidate.size() + 1);
        makeFolder(env, top + QStringLiteral("\\sub"));
        makeFile(env, top + QStringLiteral("\\sub\\keep.txt"));
        const QString beside = parent + QStringLiteral("\\beside");
        const QString besideTarget = link ? QStringLiteral("c:\\elsewhere") : beside;
        makeFolder(env, besideTarget + QLatin1Char('\\') + topName + QStringLiteral("\\theirs"));
        makeFile(env, besideTarget + QLatin1Char('\\') + topName + QStringLiteral("\\theirs\\kept.txt"));
        if (link)
            QVERIFY(QFile::link(localPath(env, besideTarget), localPath(env, beside)));
        const QString lockedLocal = localPath(env, candidate);
        const QString besideLocal = localPath(env, beside);
        const QString targetLocal = localPath(env, besideTarget);
        const QStringList locked = snapshot(lockedLocal);
        const QStringList other = snapshot(targetLocal);
        QVERIFY(locked != other);

        bool exchanged = false;
        CallSeam seam;
        seam.after = afterTheLock([&] { exchanged = exchange(lockedLocal, besideLocal); });
        const QList<folders::FolderTrouble> trouble = runReset(*env.fileSystem, legacy);
        QVERIFY(exchanged);
        // The locked folder now stands at the other name; the folder
        // exchanged in at the candidate's, or the link there points to it.
        QCOMPARE(snapshot(besideLocal), locked);
        QCOMPARE(snapshot(link ? targetLocal : lockedLocal), other);
        QCOMPARE(QFileInfo(lockedLocal).isSymLink(), link);
        const QString text = folders::folderTroubleText(trouble);
        QVERIFY2(trouble.size() == 1, qPrintable(text));
        if (link) {
            QCOMPARE(trouble.first().fault, Fault::Link);
            QVERIFY2(text.count(candidate + QStringLiteral("（准备中断：本应是文件夹，却是一个链接，未跟随它）")) == 1,
                     qPrintable(text));
        } else {
            QCOMPARE(trouble.first().fault, Fault::Moved);
            QCOMPARE(trouble.first().folder, candidate);
            QVERIFY2(text.contains(candidate + QStringLiteral("（准备中断：在准备时被移走或替换了）")),
                     qPrintable(text));
        }
        for (const char* wrong : {"上级文件夹不存在", "有同名的文件挡住了", "系统拒绝了操作"})
            QVERIFY2(!text.contains(QString::fromUtf8(wrong)), qPrintable(text));
    }

    // A move at one step of a reset, tried at every step in turn: right
    // after the lock (step 0), or just before the deletion walk opens its
    // K-th folder. Either the candidate folder is exchanged with a real
    // folder beside it, or a folder below it is moved out of the data
    // location: the one that holds the folder about to be opened, or the
    // one three folders above it, which the walk entered long before. The
    // check before the walk's next removals sees the move, whether the
    // system watches the folders the walk is in or not: from then on nothing
    // is deleted or made in the folder moved away, nor in the folder
    // exchanged in, and the reset says so in one line.
    void moveAtEveryStepIsSeen_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<int>("above"); // the folder moved out, this many above the one opened; 0: the candidate
                                        // folder exchanged
        QTest::addColumn<bool>("watches");
        addResetRows([](const char* reset, bool legacy) {
            QTest::addRow("%s, the candidate folder exchanged with one beside it", reset) << legacy << 0 << true;
            QTest::addRow("%s, a folder below it moved out of the data location", reset) << legacy << 1 << true;
            QTest::addRow("%s, a folder far above the one opened moved out", reset) << legacy << 3 << true;
            QTest::addRow("%s, a folder far above the one opened moved out, without watches", reset)
                << legacy << 3 << false;
        });
    }
    void moveAtEveryStepIsSeen()
    {
        QFETCH(bool, legacy);
        QFETCH(int, above);
        QFETCH(bool, watches);
        const bool outOfTheData = above > 0;
        int tried = 0;
        // Where the deletion walk enters a folder, from a first run that
        // only counts; then a run for each, and one at the lock.
        QList<int> walks;
        for (int step = outOfTheData ? 0 : -1;; ++step) {
            TestEnv env;
            QTemporaryDir outside;
            const auto [candidate, parent, firstTop] = ResetPlace(legacy);
            const auto set = mockexam::findSet(sets::key(1));
            QVERIFY(set);
            for (const folders::FolderEntry& entry : legacy ? legacy::folderResets(9) : set->folders) {
                const QString top = candidate + QLatin1Char('\\') + entry.paths.first();
                makeFolder(env, top + QStringLiteral("\\d1\\d2"));
                if (above > 1) { // deep enough for a folder that far above one opened below the top
                    makeFolder(env, top + QStringLiteral("\\d1\\d2\\d3\\d4"));
                    makeFile(env, top + QStringLiteral("\\d1\\d2\\d3\\d4\\e.txt"));
                    makeFile(env, top + QStringLiteral("\\d1\\d2\\d3\\c.txt"));
                }
                makeFile(env, top + QStringLiteral("\\d1\\d2\\f.txt"));
                makeFile(env, top + QStringLiteral("\\d1\\g.txt"));
                makeFile(env, top + QStringLiteral("\\h.txt"));
            }
            const QString beside = parent + QStringLiteral("\\beside");
            makeFolder(env, beside + QStringLiteral("\\theirs"));
            makeFile(env, beside + QStringLiteral("\\theirs\\kept.txt"));
            const QString lockedLocal = localPath(env, candidate);
            const QString besideLocal = localPath(env, beside);
            const QString movedOut = outside.path() + QStringLiteral("/moved");
            platform::FileSystem& fs = *env.fileSystem;
            // Where the folder moved away and the one exchanged in stand
            // afterwards, and what they held at the move.
            QString moved;
            QString exchangedIn;
            QStringList movedHeld;
            QStringList inHeld;
            const auto exchangeCandidate = [&] {
                QVERIFY(exchange(lockedLocal, besideLocal));
                moved = besideLocal;
                exchangedIn = lockedLocal;
                movedHeld = snapshot(moved);
                inHeld = snapshot(exchangedIn);
            };
            const QByteArray candidateReal = QFile::encodeName(QFileInfo(lockedLocal).canonicalFilePath());
            // Without watches, as on a system that gives none.
            const auto watched = [&watches](const CallSeam::Call& call) {
                return !watches && qstrcmp(call.name, "inotifyInit") == 0 ? EMFILE : 0;
            };
            if (step == (outOfTheData ? 0 : -1)) {
                walks = walkOpensOf(
                    candidateReal, [&] { runReset(fs, legacy); }, watched);
                QVERIFY(!walks.isEmpty());
                continue;
            }
            if (step > walks.size())
                break; // past the walk's last folder
            CallSeam seam;
            if (step == 0)
                seam.after = afterTheLock(exchangeCandidate);
            const auto walkOpens = beforeCall(step == 0 ? 0 : walks.at(step - 1), [&](const QByteArray& path) {
                if (!outOfTheData) {
                    exchangeCandidate();
                    return;
                }
                // The names from the candidate folder down to the folder
                // entered; the folder that far above it is moved out where
                // it is the practice folder or one inside it.
                const QList<QByteArray> parts = path.mid(candidateReal.size() + 1).split('/');
                if (parts.size() - above < 1)
                    return; // the folder that far above is the candidate folder or above it
                const QByteArray folder = candidateReal + '/' + parts.first(parts.size() - above).join('/');
                QVERIFY(QDir().rename(QFile::decodeName(folder), movedOut));
                moved = movedOut;
                movedHeld = snapshot(moved);
            });
            seam.before = [watched, walkOpens](const CallSeam::Call& call) {
                walkOpens(call);
                return watched(call);
            };
            const QList<folders::FolderTrouble> trouble = runReset(fs, legacy);
            if (moved.isEmpty())
                continue;
            ++tried;
            const QByteArray at = QByteArray("step ") + QByteArray::number(step) + ": ";
            const QString text = folders::folderTroubleText(trouble);
            QVERIFY2(trouble.size() == 1, (at + text.toUtf8()).constData());
            QVERIFY2(snapshot(moved) == movedHeld, (at + "changed in the folder moved away").constData());
            if (!exchangedIn.isEmpty())
                QVERIFY2(snapshot(exchangedIn) == inHeld, (at + "changed in the folder exchanged in").constData());
            if (outOfTheData) {
                QCOMPARE(trouble.first().fault, Fault::Changed);
                QVERIFY2(text.contains(QStringLiteral(" 在删除时被移走或替换了")), qPrintable(text));
            } else {
                QCOMPARE(trouble.first().fault, Fault::Moved);
                QVERIFY2(text.contains(candidate + QStringLiteral("（准备中断：在准备时被移走或替换了）")),
                         qPrintable(text));
            }
        }
        QVERIFY2(tried >= 4, QByteArray::number(tried).constData());
    }

    // A move after the last step's check is said all the same: the reset
    // looks at the candidate folder's place once more when it ends. Here
    // the table has no step at all, and the candidate folder is exchanged
    // with one beside it right after the lock.
    void moveAfterTheLastStepIsSaid()
    {
        TestEnv env;
        makeFolder(env, kCandidateFolder);
        makeFolder(env, QStringLiteral("c:\\wexam\\beside"));
        bool exchanged = false;
        CallSeam seam;
        seam.after = afterTheLock([&] {
            exchanged = exchange(localPath(env, kCandidateFolder), localPath(env, QStringLiteral("c:\\wexam\\beside")));
        });
        const QList<folders::FolderTrouble> trouble = folders::resetSetFolders(*env.fileSystem, mockexam::TaskSet{});
        QVERIFY(exchanged);
        QCOMPARE(trouble.size(), 1);
        QCOMPARE(trouble.first().folder, kCandidateFolder);
        QCOMPARE(trouble.first().fault, Fault::Moved);
    }

    // The checks that the folders a reset deletes in still stand at their
    // places cost the same at any depth, so that a reset's cost grows with
    // its tree, not with the square of the tree's depth: trees 50, 100 and
    // 200 folders deep, as one chain or five side by side, each folder
    // holding a file, are deleted whole, and the system calls of the reset
    // (all of them, counted at the table) grow by no more from 100 to 200
    // folders deep than twice what they grow by from 50 to 100.
    void placeChecksDoNotGrowWithDepth_data()
    {
        QTest::addColumn<int>("chains");
        QTest::newRow("one chain 200 folders deep") << 1;
        QTest::newRow("five chains 200 folders deep") << 5;
    }
    void placeChecksDoNotGrowWithDepth()
    {
        QFETCH(int, chains);
        qint64 calls[3] = {};
        const int depths[3] = {50, 100, 200};
        for (int i = 0; i < 3; ++i) {
            deleteChains(chains, depths[i], calls[i]);
            if (QTest::currentTestFailed())
                return;
        }
        const qint64 nearer = calls[1] - calls[0];
        const qint64 deeper = calls[2] - calls[1];
        QVERIFY2(nearer > 0 && deeper * 100 <= nearer * 2 * 102,
                 qPrintable(QStringLiteral("%1, %2 and %3 calls at 50, 100 and 200 deep")
                                .arg(calls[0])
                                .arg(calls[1])
                                .arg(calls[2])));
    }

    // The candidate folder is exchanged with a link into the data location,
    // or renamed away and back, as fast as another thread can, again and
    // again, while the reset runs again and again: nothing outside the
    // candidate folder changes, nothing is deleted or made in a run that
    // did not take the lock, and a run that meets the race says so in one
    // line with the cause it met (a link in the folder's place, the folder
    // moved or replaced, a name that changed between two looks; no link
    // where the folder is only renamed), never a file in the way, a
    // missing folder or a refusal of the system.
    void raceNamesItsCauseOnce_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("renamed"); // away and back, else exchanged with a link
        addResetRows([](const char* reset, bool legacy) {
            QTest::addRow("%s, exchanged with a link", reset) << legacy << false;
            QTest::addRow("%s, renamed away and back", reset) << legacy << true;
        });
    }
    void raceNamesItsCauseOnce()
    {
        QFETCH(bool, legacy);
        QFETCH(bool, renamed);
        TestEnv env;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        makeFolder(env, top);
        const QString target = QStringLiteral("c:\\elsewhere");
        makeFolder(env, target + top.mid(candidate.size()) + QStringLiteral("\\sub"));
        makeFile(env, target + top.mid(candidate.size()) + QStringLiteral("\\sub\\keep.txt"));
        const QStringList before = snapshot(localPath(env, target));
        const QByteArray place = QFile::encodeName(localPath(env, candidate));
        const QByteArray link = QFile::encodeName(localPath(env, parent + QStringLiteral("\\link")));
        const QByteArray aside = QFile::encodeName(localPath(env, parent + QStringLiteral("\\aside")));
        QCOMPARE(::symlink(QFile::encodeName(localPath(env, target)).constData(), link.constData()), 0);
        std::atomic<bool> stop{false};
        std::thread racer([&] {
            while (!stop.load()) {
                if (!renamed) {
                    ::renameat2(AT_FDCWD, place.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
                } else if (::rename(place.constData(), aside.constData()) == 0) {
                    sched_yield();
                    ::rename(aside.constData(), place.constData());
                }
            }
        });
        std::atomic<bool> locked{false};
        CallSeam seam;
        seam.after = [&locked](const CallSeam::Call& call, long result) {
            if (qstrcmp(call.name, "flock") == 0 && (call.flags & LOCK_EX) && result == 0)
                locked = true;
        };
        QStringList wrong;
        for (int round = 0; round < 300; ++round) {
            locked = false;
            const qsizetype logged = env.fileSystem->log().size();
            const QList<folders::FolderTrouble> trouble = runReset(*env.fileSystem, legacy);
            const QString text = folders::folderTroubleText(trouble);
            const auto met = [&](Fault fault) { return trouble.first().fault == fault; };
            const bool named =
                trouble.isEmpty() ||
                (trouble.size() == 1 && (met(Fault::Moved) || met(Fault::Changed) || (!renamed && met(Fault::Link))));
            if (!named)
                wrong << text;
            for (const QString& line : env.fileSystem->log().mid(logged))
                if (!locked &&
                    (line.startsWith(QStringLiteral("delete ")) || line.startsWith(QStringLiteral("create "))))
                    wrong << QStringLiteral("without the lock: ") + line;
        }
        stop = true;
        racer.join();
        if (renamed && !QFileInfo::exists(QString::fromLocal8Bit(place)))
            QCOMPARE(::rename(aside.constData(), place.constData()), 0);
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("%1 runs, the first:\n").arg(wrong.size()) + wrong.value(0)));
        QCOMPARE(snapshot(localPath(env, target)), before);
    }

    // While another program holds the candidate folder's lock, the paperless
    // paper's start and the older paper's window do not wait for it: the
    // message that another window is preparing the folder comes at once,
    // long before the lock wait would end, and the folder stays as it is.
    void windowsThatSayAtOnceDoNotWait_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::newRow("the paperless paper's start") << false;
        QTest::newRow("the older paper's window") << true;
    }
    void windowsThatSayAtOnceDoNotWait()
    {
        QFETCH(bool, legacy);
        TestEnv env;
        const auto [candidate, parent, top] = ResetPlace(legacy);
        makeFolder(env, top + QStringLiteral("\\OLD"));
        makeFile(env, top + QStringLiteral("\\work.txt"));
        const QStringList tree = folderTree(env, top);
        platform::FileSystem other(env.fileSystem->root());
        const platform::FileSystem::FolderLock held = other.lockFolder(candidate);
        QVERIFY(held.held());
        // A day's wait: a window that waited for the lock would outlast the
        // test's time limit, so no clock needs reading here.
        env.fileSystem->setLockWait(24 * 3600 * 1000);
        if (legacy)
            openers::openLegacyOperation(9);
        else
            openers::openPaper(1, true);
        folders::finishFolderWork(); // the older paper's, left on its worker thread
        QCOMPARE(folderTree(env, top), tree);
        const QStringList messages = env.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("另一个窗口正在准备")), qPrintable(messages.first()));
        QVERIFY2(messages.first().contains(candidate), qPrintable(messages.first()));
    }

    // The program ends while the exam's reset still runs on its thread: the
    // reset ends first, with nothing freed under it (the sanitizer build
    // sees to that), and the set's folders are whole afterwards.
    void endingTheProgramWaitsForTheReset()
    {
        QTemporaryDir data;
        const QString candidate = earlierWork(data);
        QVERIFY(QFileInfo(candidate + QStringLiteral("/SSSQQQ/old299")).isDir());
        QProcess child;
        child.setProcessEnvironment(childEnvironment(data, "RESET_SAFETY_END_DURING_RESET"));
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(120000));
        verifyEndedAfterTheReset(child, candidate);
    }

    // SIGTERM, SIGHUP and SIGINT end the program as its own end does: sent
    // while a reset is held before its first deletion, the event loop ends,
    // and the reset, let go only then, is finished before the process ends
    // normally, the set's folders made again. So too where a message shows
    // before the event loop has begun: the message closes, and the loop ends
    // as it begins.
    void signalEndsTheProgramAfterTheReset_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("messageBeforeLoop");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM, a message before the loop") << int(SIGTERM) << true;
        QTest::newRow("SIGHUP, a message before the loop") << int(SIGHUP) << true;
        QTest::newRow("SIGINT, a message before the loop") << int(SIGINT) << true;
    }
    void signalEndsTheProgramAfterTheReset()
    {
        QFETCH(int, signal);
        QFETCH(bool, messageBeforeLoop);
        QTemporaryDir data;
        const QString candidate = earlierWork(data);
        QVERIFY(QFileInfo(candidate + QStringLiteral("/SSSQQQ/old299")).isDir());
        QProcess child;
        QProcessEnvironment environment = childEnvironment(data, "RESET_SAFETY_SIGNAL_DURING_RESET");
        if (messageBeforeLoop)
            environment.insert(QStringLiteral("RESET_SAFETY_MESSAGE_BEFORE_LOOP"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const auto killIfLeft = qScopeGuard([&] { child.kill(); });
        QByteArray said;
        const auto saysLine = [&](const QByteArray& line) {
            while (!said.contains(line)) {
                if (!child.waitForReadyRead(60000))
                    return false;
                said += child.readAllStandardOutput();
            }
            return true;
        };
        QVERIFY2(saysLine("held\n"), child.readAllStandardError().constData());
        if (messageBeforeLoop)
            QVERIFY2(saysLine("shown\n"), child.readAllStandardError().constData());
        QVERIFY(QFileInfo(candidate + QStringLiteral("/SSSQQQ/old0")).isDir());
        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
        QVERIFY2(saysLine("ending\n"), child.readAllStandardError().constData());
        QVERIFY(QFileInfo(candidate + QStringLiteral("/SSSQQQ/old0")).isDir());
        QCOMPARE(child.write("\n"), 1);
        QVERIFY(child.waitForBytesWritten(10000));
        QVERIFY(child.waitForFinished(120000));
        verifyEndedAfterTheReset(child, candidate);
    }

private:
    const QByteArray tmpdir_ = qgetenv("TMPDIR");
    std::optional<QTemporaryDir> scratch_;

    // Earlier work in the candidate folder under data's drive C:, enough in
    // the first folder to keep a slowed reset busy well past the
    // application's end; the candidate folder's local path.
    static QString earlierWork(const QTemporaryDir& data)
    {
        const QString candidate = data.path() + QStringLiteral("/Norvane/trainer/drive_c/wexam/15010001");
        for (int i = 0; i < 300; ++i)
            QDir().mkpath(candidate + QStringLiteral("/SSSQQQ/old%1").arg(i));
        return candidate;
    }

    // This test program run as the program with its folders under data,
    // in the mode the variable names.
    static QProcessEnvironment childEnvironment(const QTemporaryDir& data, const char* mode)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        environment.insert(QString::fromLatin1(mode), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // The program ended normally, without a sanitizer's complaint, and set 1's
    // folders were made again: its reset ran to its end.
    static void verifyEndedAfterTheReset(QProcess& child, const QString& candidate)
    {
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.constData());
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"), errors.constData());

        const auto set = mockexam::findSet(QStringLiteral("第1套"));
        QVERIFY(set);
        for (const QString& folder : flatFolders(*set)) {
            const QString path = candidate + QLatin1Char('/') +
                                 QString(folder).remove(QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('/'));
            QVERIFY2(QFileInfo(path).isDir() != folder.startsWith(QLatin1Char('-')), qPrintable(folder));
        }
        QVERIFY(QDir(candidate + QStringLiteral("/SSSQQQ")).entryList(QDir::Dirs | QDir::NoDotAndDotDot) ==
                QStringList{QStringLiteral("FBNRTY")});
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("RESET_SAFETY_END_DURING_RESET"))
        return endDuringReset(argc, argv);
    if (qEnvironmentVariableIsSet("RESET_SAFETY_SIGNAL_DURING_RESET"))
        return signalDuringReset(argc, argv);
    QApplication app(argc, argv);
    ResetSafetyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_reset_safety.moc"
