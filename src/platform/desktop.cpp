#include "platform/desktop.h"
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#ifdef _WIN32
#include <shellapi.h>
#include <windows.h>
#else
#include "platform/ending_signals.h"
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#endif

namespace platform {

namespace {
int openBoxes = 0;
// Set once the run has ended: no box shows after that.
bool modalsEnded = false;
QList<std::function<void()>>& waitingForNoBox()
{
    static QList<std::function<void()>> waiting;
    return waiting;
}
QList<QPointer<QDialog>>& shownBoxes()
{
    static QList<QPointer<QDialog>> shown;
    return shown;
}
} // namespace

bool modalOpen()
{
    return openBoxes > 0;
}

void endModals()
{
    modalsEnded = true;
    for (const QPointer<QDialog>& box : std::as_const(shownBoxes()))
        if (box)
            box->done(QDialog::Rejected);
}

void afterModals(std::function<void()> f)
{
    if (openBoxes > 0)
        waitingForNoBox() << std::move(f);
    else
        f();
}

void runModal(QDialog& box)
{
    if (modalsEnded)
        return;
    box.setWindowModality(Qt::ApplicationModal);
    QWidget* owner = QApplication::activeWindow();
    if (owner && owner != &box && owner->windowHandle()) {
        // The native window is made now so that it can be tied to the
        // owner's: the box opens centred over it and stays above it. The tie
        // is a weak one and goes quietly with the owner.
        box.winId();
        if (QWindow* window = box.windowHandle())
            window->setTransientParent(owner->windowHandle());
    }
    ++openBoxes;
    shownBoxes() << &box;
    box.exec();
    shownBoxes().removeOne(&box);
    if (--openBoxes == 0) {
        // What waited for the boxes may open one itself: it waits again.
        const QList<std::function<void()>> waiting = std::exchange(waitingForNoBox(), {});
        for (const auto& f : waiting)
            f();
    }
}

namespace {

// Where a path that starts at text[at] ends, or -1 where none starts there:
// a Windows path (a drive letter, ":" and "\\") or a path on this computer
// ("/" or "~/" after a space or at the start of a line). It runs over the
// names a message writes (see shown()): a name in double quotes, escapes and
// all, to its closing quote, and a space only where the path goes on after
// it, to another separator before the end of the words. It ends at a line's
// end and at the full-width punctuation that messages put after a path.
qsizetype pathEnd(const QString& text, qsizetype at)
{
    const auto startOfWord = [&](qsizetype i) { return i == 0 || text.at(i - 1).isSpace(); };
    const auto ascii = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
    QChar separator;
    if (at + 2 < text.size() && ascii(text.at(at)) && text.at(at).isLetter() && text.at(at + 1) == u':' &&
        text.at(at + 2) == u'\\' && (at == 0 || !ascii(text.at(at - 1))))
        separator = u'\\';
    else if (startOfWord(at) && ((text.mid(at, 2) == QStringLiteral("~/")) ||
                                 (text.at(at) == u'/' && at + 1 < text.size() && !text.at(at + 1).isSpace())))
        separator = u'/';
    else
        return -1;
    const auto ends = [](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029) ||
               QStringView(u"（）：，。；、！？").contains(c);
    };
    qsizetype i = at;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (ends(c))
            break;
        if (c == u'"') {
            // A quote the line does not close is no name's.
            qsizetype k = i + 1;
            for (; k < text.size() && text.at(k) != u'"' && text.at(k) != u'\r' && text.at(k) != u'\n'; ++k)
                if (text.at(k) == u'\\')
                    ++k;
            if (k >= text.size() || text.at(k) != u'"')
                break;
            i = k + 1;
            continue;
        }
        if (c.isSpace()) {
            qsizetype k = i + 1;
            while (k < text.size() && !text.at(k).isSpace() && !ends(text.at(k)) && text.at(k) != separator)
                ++k;
            if (k >= text.size() || text.at(k) != separator)
                break;
        }
        ++i;
    }
    while (i > at && text.at(i - 1).isSpace())
        --i;
    return i;
}

constexpr QChar kWordJoiner(0x2060);

// The text of a message with a word joiner (U+2060, which is not seen)
// between each two characters of every path in it, and a no-break space for
// each of its spaces: a line of the message box breaks nowhere inside a
// path, neither after "c:" nor between two CJK characters of a name, nor at
// a space within a name.
QString withUnbreakablePaths(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype end = pathEnd(text, i);
        if (end < 0) {
            out += text.at(i++);
            continue;
        }
        for (qsizetype k = i; k < end; ++k) {
            if (k > i && !text.at(k).isLowSurrogate())
                out += kWordJoiner;
            // A line breaks at a space whatever joins it: a no-break space
            // reads the same, and a name never shows one as it is (see
            // shown()).
            out += text.at(k) == u' ' ? QChar(QChar::Nbsp) : text.at(k);
        }
        i = end;
    }
    return out;
}

// What is copied from a box, to the clipboard or to the desktop's selection
// (the text selected in it, or the whole box where the platform copies
// that), is its text as the message has it: without the word joiners and
// the no-break spaces of its paths, so that a path pasted into a file
// manager or a shell names its folder. Only what this program copied is
// changed: what the platform says it owns, or else exactly what the box has
// selected.
void copyWithoutJoiners(QMessageBox& box)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &box, [&box, clipboard](QClipboard::Mode mode) {
        const QString copied = clipboard->text(mode);
        if (!copied.contains(kWordJoiner) && !copied.contains(QChar(QChar::Nbsp)))
            return;
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const bool owned = mode == QClipboard::Clipboard   ? clipboard->ownsClipboard()
                           : mode == QClipboard::Selection ? clipboard->ownsSelection()
                                                           : clipboard->ownsFindBuffer();
        const auto spaced = [](QString text) { return text.replace(QChar(QChar::Nbsp), u' '); };
        const bool selected =
            label && label->hasSelectedText() &&
            spaced(label->selectedText()).replace(QChar(QChar::ParagraphSeparator), u'\n') == spaced(copied);
        if (owned || selected)
            clipboard->setText(spaced(copied).remove(kWordJoiner), mode);
    });
}

} // namespace

Answer DesktopMessageBox::show(const MessageRequest& request)
{
    QMessageBox box;
    box.setWindowTitle(request.title);
    box.setText(withUnbreakablePaths(request.text));
    copyWithoutJoiners(box);
    switch (request.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (request.buttons) {
    case Buttons::Ok: box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole); break;
    case Buttons::OkCancel: {
        auto* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        break;
    }
    case Buttons::YesNo: {
        auto* yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        break;
    }
    }
    runModal(box);
    const auto role = box.buttonRole(box.clickedButton());
    switch (request.buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return role == QMessageBox::AcceptRole ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo: return role == QMessageBox::YesRole ? Answer::Yes : Answer::No;
    }
    return Answer::Ok;
}

namespace {
bool isWebOrMail(const QString& target)
{
    return target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

#ifndef _WIN32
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
#endif

} // namespace

// Arguments always go as a list, never through a shell: paths hold
// parentheses and Chinese text.
Started startCommand(const QStringList& command)
{
    if (command.isEmpty())
        return Started::NotFound;
    const QString executable = QStandardPaths::findExecutable(command.first());
    if (executable.isEmpty())
        return Started::NotFound; // nothing installed for it
    bool started;
#ifndef _WIN32
    if (isWatchedAtStart(command.first()))
        started = startWatched(executable, command.mid(1));
    else
#endif
        started = QProcess::startDetached(command.first(), command.mid(1));
    return started ? Started::Yes : Started::Failed;
}

QString failedProgram(Started started, const QStringList& command)
{
    return started == Started::Failed && !command.isEmpty() ? command.first() : QString();
}

bool DesktopShell::open(const QString& target, Show show, QWidget* owner, QString* failed)
{
#ifdef _WIN32
    Q_UNUSED(failed);
    HWND hwnd = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    // Values above 32 are the shell's success.
    return reinterpret_cast<INT_PTR>(ShellExecuteW(hwnd, L"open", reinterpret_cast<LPCWSTR>(target.utf16()), nullptr,
                                                   nullptr, static_cast<int>(show))) > 32;
#else
    Q_UNUSED(owner);
    Q_UNUSED(show);
    const QStringList command =
        isWebOrMail(target) ? QStringList{QStringLiteral("xdg-open"), target} : programCommand(target);
    const Started started = startCommand(command);
    if (failed)
        *failed = failedProgram(started, command);
    return started == Started::Yes;
#endif
}

DesktopExplorer::DesktopExplorer(std::function<Started(const QStringList&)> start) : start_(std::move(start))
{
    if (!start_)
        start_ = startCommand;
}

bool DesktopExplorer::run(const QString& commandLine, FolderContents contents)
{
    const QString path = explorerPath(commandLine);
    if (path.isEmpty())
        return false;
    FileSystem* fs = services().fileSystem;
    if (fs && !fs->usable()) {
        // Nothing the candidate could create would be found: say why.
        services().messageBox->show(
            {noDataLocationText(path, fs->unusableReason()), QStringLiteral("提示"), Buttons::Ok, Icon::Information});
        return false;
    }
    const QString local = fs ? fs->map(path) : QString();
    const QString shown = fs ? fs->withPlaceHere(path) : path;
    if (local.isEmpty() || !QFileInfo(local).isDir()) {
        // A folder of answers is not the candidate's to make and fill.
        const QString text = contents == FolderContents::Answers
                                 ? QStringLiteral("找不到文件夹：%1\r\n答案文件夹不在这里，无法查看答案。")
                                 : QStringLiteral("找不到文件夹：%1\r\n这个文件夹还不存在，请先建立它并放入练习素材。");
        services().messageBox->show({text.arg(shown), QStringLiteral("提示"), Buttons::Ok, Icon::Information});
        return false;
    }
#ifdef _WIN32
    Q_UNUSED(local);
    const QString args = QStringLiteral("/n,") + path;
    if (reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", L"explorer.exe",
                                                reinterpret_cast<LPCWSTR>(args.utf16()), nullptr, SW_SHOWNORMAL)) > 32)
        return true;
    services().messageBox->show(
        {notStartedText(QStringLiteral("explorer.exe")) + QStringLiteral("\r\n要打开的文件夹：%1").arg(shown),
         QStringLiteral("提示"), Buttons::Ok, Icon::Information});
    return false;
#else
    const QStringList command{QStringLiteral("xdg-open"), local};
    const Started started = start_(command);
    if (started == Started::Yes)
        return true;
    services().messageBox->show({notStartedText(QStringLiteral("explorer.exe"), failedProgram(started, command)) +
                                     QStringLiteral("\r\n要打开的文件夹：%1").arg(shown),
                                 QStringLiteral("提示"), Buttons::Ok, Icon::Information});
    return false;
#endif
}

} // namespace platform
