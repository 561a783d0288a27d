#include "platform/desktop.h"
#include "platform/ending_signals.h"
#include "platform/this_system.h"
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// How this desktop starts programs, opens targets and shows folders: through
// its openers (xdg-open and the like) and the programs that play the Windows
// programs' parts, each started detached.
namespace platform {

namespace {
bool isWebOrMail(const QString& target)
{
    return target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

// The programs whose start is watched for a moment. The desktop's
// dispatchers only pass a target on to the program the desktop is set to use
// for it; where there is none they end at once with an error, having started
// nothing. The browser helper is a link or a script the system sets to a
// browser, and a broken one ends the same way. The office suite's launcher
// hands its work to a running suite and ends well, or runs the suite itself;
// a broken installation ends at once with an error, having opened nothing.
bool isWatchedAtStart(const QString& program)
{
    const QString name = program.section(QLatin1Char('/'), -1);
    return name == QLatin1String("xdg-open") || name == QLatin1String("xdg-email") ||
           name == QLatin1String("sensible-browser") || name == QLatin1String("x-www-browser") ||
           name == QLatin1String("soffice") || name == QLatin1String("libreoffice");
}

// Starts a dispatcher (or the office suite) detached and watches it for a
// moment: when it ends in that time with an error, nothing was started. One
// that is still running (it runs the program it found in its own place) or
// ended well has started something. An intermediate process starts it and
// waits, so that the dispatcher and what it starts outlive this program, as
// any start does.
bool startWatched(const QString& executable, const QStringList& arguments)
{
    QList<QByteArray> args{QFile::encodeName(executable)};
    for (const QString& a : arguments)
        args << a.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    // The signals that end this program are held back across the fork, so
    // that none reaches the intermediate process before it has given up this
    // program's handlers (which would end this program, not it).
    sigset_t ending, before;
    sigemptyset(&ending);
    for (const int signal : kEndingSignals)
        sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    const pid_t middle = fork();
    if (middle != 0)
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0) {
        // Only calls that are safe after a fork from a threaded process.
        setsid();
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        // SIGTERM, SIGHUP and SIGINT end this process and what it starts, as
        // they end any program: this program's handlers, which would tell
        // this program to end, go back to the default. One this program was
        // started ignoring stays ignored, as a start passes it on.
        for (const int signal : kEndingSignals) {
            struct sigaction was = {};
            if (sigaction(signal, nullptr, &was) == 0 && (was.sa_flags & SA_SIGINFO || was.sa_handler != SIG_IGN))
                sigaction(signal, &byDefault, nullptr);
        }
        sigprocmask(SIG_SETMASK, &before, nullptr);
        // A SIGCHLD ignored by whoever started this program is still ignored
        // here, and then the child is reaped unseen and cannot be watched:
        // take the default back for the watch (and for the child, which
        // starts as any program does).
        sigaction(SIGCHLD, &byDefault, nullptr);
#ifdef __linux__
        // Nothing of this program stays open here (the pipe its handlers
        // write to, the folders a reset holds) but the standard streams and
        // the report.
        close_range(3, unsigned(report[1]) - 1, 0);
        close_range(unsigned(report[1]) + 1, ~0U, 0);
#endif
        const pid_t child = fork();
        if (child == 0) {
            // The program gets the standard streams on /dev/null and nothing
            // else: neither /dev/null's own descriptor nor the report, which
            // close as it begins.
            const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
            if (null >= 0) {
                dup2(null, 0);
                dup2(null, 1);
                dup2(null, 2);
            }
            // Said here, so that the report tells a start from none even
            // when the watch does not live to give its verdict.
            [[maybe_unused]] const ssize_t begun = ::write(report[1], "s", 1);
            execv(argv[0], argv.data());
            [[maybe_unused]] const ssize_t failed = ::write(report[1], "x", 1);
            _exit(127);
        }
        char verdict = child < 0 ? 'n' : 'y';
        for (int i = 0; child > 0 && i < 20; ++i) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                verdict = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 'y' : 'n';
                break;
            }
            const timespec pause{0, 25 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
        [[maybe_unused]] const ssize_t n = ::write(report[1], &verdict, 1);
        _exit(0);
    }
    ::close(report[1]);
    // The report ends when the watch has ended and the program has begun or
    // failed to: "s" as it begins, "x" when it could not, then the watch's
    // "y" or "n". A watch ended before its verdict (a signal sent to it) is
    // no failure of the program, which began.
    QByteArray said;
    for (;;) {
        char bytes[8];
        const ssize_t got = ::read(report[0], bytes, sizeof bytes);
        if (got > 0)
            said.append(bytes, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(report[0]);
    while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (said.contains('x') || said.contains('n'))
        return false;
    return said.contains('y') || said.contains('s');
}

} // namespace

bool startProgram(const QString& executable, const QStringList& command)
{
    if (isWatchedAtStart(command.first()))
        return startWatched(executable, command.mid(1));
    return QProcess::startDetached(command.first(), command.mid(1));
}

QStringList programsLookedFor(const QString& windowsName)
{
    return programCandidates(windowsName);
}

bool DesktopShell::open(const QString& target, Show show, QWidget* owner, QString* failed)
{
    Q_UNUSED(owner);
    Q_UNUSED(show);
    const QStringList command =
        isWebOrMail(target) ? QStringList{QStringLiteral("xdg-open"), target} : programCommand(target);
    const Started started = startCommand(command);
    if (failed)
        *failed = failedProgram(started, command);
    return started == Started::Yes;
}

bool DesktopExplorer::showFolder(const QString& path, const QString& local, QString* failed)
{
    Q_UNUSED(path);
    const QStringList command{QStringLiteral("xdg-open"), local};
    const Started started = start_(command);
    *failed = failedProgram(started, command);
    return started == Started::Yes;
}

} // namespace platform
