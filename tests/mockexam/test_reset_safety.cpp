// What the folder resets must never do, tried for real rather than through
// the walk's seams: enter a folder mounted inside a practice folder, delete
// part of a tree this user may not remove whole, or be cut off half done
// when the program ends.
#include "exam_road.h"
#include "set_folders.h"
#include "legacy/folder_reset.h"
#include "mockexam/bank_load.h"
#include "platform/fakes.h"
#include "shell/startup.h"
#include "support/candidate_folder.h"
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::Fault;

namespace {

const QString kLegacyFolder = QStringLiteral("c:\\exam\\1501001");
constexpr uid_t kSecondUser = 65534;   // nobody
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
// may mount: as root directly, else in a user namespace of its own. False
// when the kernel allows neither.
bool privateMountNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0 ? ::unshare(CLONE_NEWNS) != 0 : ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    if (uid != 0 && (!writeFile("/proc/self/setgroups", "deny") ||
                     !writeFile("/proc/self/uid_map", QByteArray::number(uid).prepend("0 ").append(" 1")) ||
                     !writeFile("/proc/self/gid_map", QByteArray::number(gid).prepend("0 ").append(" 1"))))
        return false;
    // Nothing mounted here reaches the namespace the test runs in.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool bindMount(const QString& from, const QString& onto)
{
    return ::mount(QFile::encodeName(from).constData(), QFile::encodeName(onto).constData(), nullptr, MS_BIND,
                   nullptr) == 0;
}

// Runs f in a child process; what it returns is the child's exit code.
int inChild(const std::function<int()>& f)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(f());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

constexpr int kNoNamespace = 77;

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
    }
    ~AsSecondUser()
    {
        if (active_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    bool active() const { return active_; }
    AsSecondUser(const AsSecondUser&) = delete;
    AsSecondUser& operator=(const AsSecondUser&) = delete;

private:
    bool active_ = false;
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

// The slow reset the program is ended during: the candidate folder's root
// comes from XDG_DATA_HOME, the set is chosen and "确定" pressed, and the
// application ends at once while the worker still deletes.
int endDuringReset(int argc, char** argv)
{
    QApplication app(argc, argv);
    startup::prepareRun();
    static platform::FakeMessageBox messageBox;
    static platform::FakeShell shell;
    static platform::FakeExplorer explorer;
    platform::Services services = platform::services();
    services.messageBox = &messageBox;
    services.shell = &shell;
    services.explorer = &explorer;
    platform::install(services);
    platform::services().fileSystem->setWalkSeams(
        {{}, [](const QByteArray&) { std::this_thread::sleep_for(std::chrono::milliseconds(3)); }});
    forms::get<Form21>().Command4->click();   // 进入模拟考试系统
    Form10& chooser = forms::get<Form10>();
    chooser.Combo1->setCurrentIndex(chooser.Combo1->findText(QStringLiteral("第1套")));
    chooser.Command2->click();                // 确定: the reset goes on on its thread
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

} // namespace

class ResetSafetyTest : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(QFile::setPermissions(mounted + QStringLiteral("/locked"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QStringList before = snapshot(mounted);

        const QString top = kCandidateFolder + QStringLiteral("\\SSSQQQ");
        makeFolder(env, top + QStringLiteral("\\FBNRTY"));
        makeFile(env, top + QStringLiteral("\\work.txt"));
        const QString mountPoint = mountIsTop ? top : top + QStringLiteral("\\FBNRTY");
        const QStringList tree = folderTree(env, top);

        platform::FileSystem& fs = *env.fileSystem;
        const int result = inChild([&] {
            if (!privateMountNamespace() || !bindMount(mounted, localPath(env, mountPoint)))
                return kNoNamespace;
            const bool deleted = fs.deleteFolder(top, clearReadOnly);
            return deleted ? 1 : fs.lastFault() != Fault::OtherDevice ? 2 : 0;
        });
        if (result == kNoNamespace)
            QSKIP("no private mount namespace: neither root nor an unprivileged user namespace is allowed here");
        QVERIFY2(result != 1, "the tree holding the mount was deleted");
        QVERIFY2(result != 2, "refused, but not as another mount");
        QCOMPARE(result, 0);
        QCOMPARE(snapshot(mounted), before);
        QCOMPARE(folderTree(env, top), tree);
    }

    // Where this user may not remove the whole tree, none of it goes, in
    // each of the three resets, and the message names what blocks and why.
    // Run as a second user where the test runs as the administrator, who
    // may remove anything.
    void treeThatCannotGoStaysWhole_data()
    {
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("fixture");
        for (const char* reset : {"mock exam", "paper", "older paper"}) {
            QTest::addRow("%s, read-only holding folder", reset) << reset << "readOnlyHolder";
            QTest::addRow("%s, sub-folder of another owner", reset) << reset << "otherOwner";
        }
    }
    void treeThatCannotGoStaysWhole()
    {
        QFETCH(QString, reset);
        QFETCH(QString, fixture);
        if (fixture == QLatin1String("otherOwner") && ::geteuid() != 0)
            QSKIP("a folder of another owner can only be made by the administrator");
        TestEnv env;
        const bool legacy = reset == QLatin1String("older paper");
        const QString holder = legacy ? kLegacyFolder : kCandidateFolder;
        const QString top = holder + (legacy ? QStringLiteral("\\HNWQMW") : QStringLiteral("\\SSSQQQ"));
        makeFolder(env, top + QStringLiteral("\\OLD"));
        makeFile(env, top + QStringLiteral("\\OLD\\mine.txt"));
        makeFile(env, top + QStringLiteral("\\work.txt"));
        QVERIFY(QFile::setPermissions(env.tempRoot.path(), QFile::permissions(env.tempRoot.path()) |
                                                               QFileDevice::ExeOther | QFileDevice::ReadOther));
        giveToSecondUser(env.tempRoot.path());
        const QString blocker = fixture == QLatin1String("readOnlyHolder") ? holder : top + QStringLiteral("\\OLD");
        if (fixture == QLatin1String("readOnlyHolder")) {
            QVERIFY(QFile::setPermissions(localPath(env, holder), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                                      QFileDevice::ReadOther | QFileDevice::ExeOther));
        } else {
            // Left to the administrator: the second user may not empty it.
            const QByteArray old = QFile::encodeName(localPath(env, top + QStringLiteral("\\OLD")));
            QVERIFY(::chown(old.constData(), 0, 0) == 0);
            QVERIFY(::chown((old + "/mine.txt").constData(), 0, 0) == 0);
        }
        const QStringList tree = folderTree(env, top);

        QStringList messages;
        QList<mockexam::FolderTrouble> trouble;
        {
            AsSecondUser user;
            if (reset == QLatin1String("older paper")) {
                trouble = legacy::resetFolders(*env.fileSystem, 9);
            } else if (reset == QLatin1String("paper")) {
                openers::openPaper(1, false);
            } else {
                openExam(QStringLiteral("第1套"));
            }
            messages = env.messages();
        }
        QCOMPARE(folderTree(env, top), tree);
        if (legacy) {
            QCOMPARE(trouble.size(), 1);
            QCOMPARE(trouble.first().folder, top);
            QCOMPARE(trouble.first().fault, Fault::NoPermission);
            messages << mockexam::folderTroubleText(trouble);
        }
        QCOMPARE(messages.size(), 1);
        const QString why = fixture == QLatin1String("readOnlyHolder") ? QStringLiteral("不允许当前用户删除")
                                                                        : QStringLiteral("属于其他用户");
        QVERIFY2(messages.first().contains(top + QStringLiteral("（无法删除")), qPrintable(messages.first()));
        QVERIFY2(messages.first().contains(blocker + QLatin1Char(' ') + why), qPrintable(messages.first()));
    }

    // The program ends while the exam's reset still runs on its thread: the
    // reset ends first, with nothing freed under it (the sanitizer build
    // sees to that), and the set's folders are whole afterwards.
    void endingTheProgramWaitsForTheReset()
    {
        QTemporaryDir data;
        const QString candidate = data.path() + QStringLiteral("/Norvane/trainer/drive_c/wexam/15010001");
        // Enough earlier work in the first folder to keep the slowed reset
        // busy well past the application's end.
        for (int i = 0; i < 300; ++i)
            QVERIFY(QDir().mkpath(candidate + QStringLiteral("/SSSQQQ/old%1").arg(i)));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        environment.insert(QStringLiteral("RESET_SAFETY_END_DURING_RESET"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.constData());
        QVERIFY2(!errors.contains("AddressSanitizer") && !errors.contains("runtime error"), errors.constData());

        const auto set = mockexam::findSet(QStringLiteral("第1套"));
        QVERIFY(set);
        for (const QString& folder : flatFolders(*set)) {
            const QString path = candidate + QLatin1Char('/') + QString(folder).remove(QLatin1Char('-')).replace(
                                                                      QLatin1Char('\\'), QLatin1Char('/'));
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
    QApplication app(argc, argv);
    ResetSafetyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_reset_safety.moc"
