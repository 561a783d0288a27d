#include "shared/candidate_folder.h"
#include "common/exam_constants.h"
#include "common/forms/form.h"
#include "platform/services.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <cstdlib>
#include <future>
#include <iterator>
#include <memory>

namespace folders {

namespace {

// The last failure of the file system as a trouble of `folder`. A folder on
// the way that this user may not enter, and a link where a folder should
// stand, are named themselves, wherever they were met.
FolderTrouble troubleOf(const platform::FileSystem& fs, const QString& folder, const QString& action)
{
    using platform::Fault;
    switch (fs.lastFault()) {
    case Fault::CannotEnter: return {fs.lastBlocker(), QStringLiteral("无法进入"), Fault::CannotEnter};
    case Fault::Link: return {fs.lastBlocker(), action, Fault::Link};
    default: return {folder, action, fs.lastFault(), fs.lastBlocker()};
    }
}

} // namespace

bool setUpCandidateFolder(platform::FileSystem& fs, const QString& candidate, QList<FolderTrouble>& trouble)
{
    const qsizetype cut = candidate.lastIndexOf(QLatin1Char('\\'));
    const QString parent = candidate.left(cut);
    const QString drive = candidate.left(candidate.indexOf(QLatin1Char('\\')) + 1);
    const auto failed = [&](const QString& path, const QString& action) {
        trouble.append(troubleOf(fs, path, action));
        return false;
    };
    auto chdir = [&](const QString& path) {
        return fs.setCurrentDirectory(path) || failed(path, QStringLiteral("无法进入"));
    };
    // A folder just found or made and missing now was moved away meanwhile.
    auto enter = [&](const QString& path) {
        if (fs.setCurrentDirectory(path))
            return true;
        if (fs.lastFault() == platform::Fault::Missing)
            trouble.append({path, QStringLiteral("无法进入"), platform::Fault::Moved});
        else
            failed(path, QStringLiteral("无法进入"));
        return false;
    };
    // A look that could not tell whether the folder is there says why, and
    // of which folder.
    const auto exists = [&](const QString& path, bool& there) {
        const platform::FileSystem::Look seen = fs.look(path);
        there = seen.folder;
        if (there || seen.fault == platform::Fault::None)
            return true;
        trouble.append({seen.where, QStringLiteral("无法进入"), seen.fault});
        return false;
    };
    // One that another program made meanwhile is there all the same.
    auto make = [&](const QString& path) {
        if (fs.createFolder(path))
            return true;
        bool made = false;
        if (fs.lastFault() == platform::Fault::Other && !exists(path, made))
            return false;
        return made || failed(path, QStringLiteral("无法创建"));
    };
    bool there = false;
    if (!exists(candidate, there))
        return false;
    if (there)
        return enter(candidate);
    if (!exists(parent, there))
        return false;
    if (there)
        return enter(parent) && make(candidate) && enter(candidate);
    return chdir(drive) && make(parent) && enter(parent) && make(candidate) && enter(candidate);
}

std::optional<FolderTrouble> claimForReset(platform::FileSystem& fs, const QString& folder,
                                           platform::FileSystem::FolderLock& lock, WhenHeld whenHeld)
{
    using platform::Fault;
    const QString notDone = QStringLiteral("未清理本套文件夹");
    lock = fs.lockFolder(folder, whenHeld == WhenHeld::Wait);
    if (!lock.held()) {
        switch (lock.fault()) {
        // The set-up has just made or found the folder: one not there now
        // was moved away or replaced meanwhile (perhaps to come back a
        // moment later).
        case Fault::Moved:
        case Fault::Missing: return FolderTrouble{folder, notDone, Fault::Moved};
        // A link there or on the way, which would carry the deletions into
        // the folder it points to, is named itself, as is a folder on the
        // way this user may not enter.
        case Fault::Link: return FolderTrouble{lock.link(), notDone, Fault::Link};
        case Fault::CannotEnter: return FolderTrouble{lock.link(), QStringLiteral("无法进入"), Fault::CannotEnter};
        case Fault::OtherDevice:
            return FolderTrouble{folder, notDone, Fault::OtherDevice, folder + QStringLiteral(" 是另一个磁盘的挂载点")};
        default: return FolderTrouble{folder, notDone, lock.fault()};
        }
    }
    // Every practice folder is deleted and made in it: the folder itself at
    // fault is said once, and nothing is tried.
    if (!fs.mayChangeLockedFolder(lock))
        return FolderTrouble{folder, notDone, fs.lastFault(), fs.lastBlocker()};
    return std::nullopt;
}

QList<FolderTrouble> resetCandidateFolder(platform::FileSystem& fs, const QString& candidate,
                                          const QList<FolderEntry>& entries, ResetPolicy policy, WhenHeld whenHeld)
{
    using platform::Fault;
    platform::FileSystem::FolderLock lock;
    if (const std::optional<FolderTrouble> refused = claimForReset(fs, candidate, lock, whenHeld))
        return {*refused};
    QList<FolderTrouble> trouble;
    // Whether the candidate folder itself stopped the reset: moved, replaced
    // or a link in its place or on the way to it since it was locked.
    bool lockLost = false;
    // What went wrong with the last step, as a trouble. The locked folder no
    // longer at its place (moved, replaced, a link there) stops the reset,
    // and is said so of the candidate folder itself.
    const auto failed = [&](const QString& folder, const QString& action) {
        lockLost = fs.lockLost();
        trouble.append(lockLost ? troubleOf(fs, candidate, QStringLiteral("准备中断")) : troubleOf(fs, folder, action));
    };
    const QString base = candidate + QLatin1Char('\\');
    for (const FolderEntry& entry : entries) {
        if (entry.paths.isEmpty())
            continue;
        const qsizetype before = trouble.size();
        const QString top = base + entry.paths.first();
        if (!fs.liesBelow(candidate, top))
            trouble.append({top, QStringLiteral("未删除"), Fault::Outside});
        else if (!fs.deleteFolderIn(lock, top, policy.clearReadOnly))
            failed(top, QStringLiteral("无法删除"));
        else if (entry.recreate) {
            for (const QString& relative : entry.paths) {
                // The folders beneath one that cannot be made cannot be made either.
                const QString folder = base + relative;
                if (!fs.liesBelow(candidate, folder)) {
                    trouble.append({folder, QStringLiteral("未创建"), Fault::Outside});
                    break;
                }
                if (!fs.createFolderIn(lock, folder)) {
                    // The folder above it was made a moment ago: gone now,
                    // it was moved or removed meanwhile.
                    if (fs.lastFault() == Fault::Missing && &relative != &entry.paths.first())
                        trouble.append({folder, QStringLiteral("无法创建"), Fault::Changed,
                                        folder.left(folder.lastIndexOf(QLatin1Char('\\'))) + QLatin1Char(' ') +
                                            platform::faultWords(Fault::Moved)});
                    else
                        failed(folder, QStringLiteral("无法创建"));
                    break;
                }
            }
        }
        if (trouble.size() == before)
            continue;
        // A link in the candidate folder's place (or on the way to it), or
        // the folder moved or replaced, would meet every later entry again:
        // said once, and nothing more is tried. A link in a practice folder's
        // place below it is that folder's trouble only.
        if (policy.stopAtFirstTrouble || lockLost)
            break;
    }
    // A move after the last step's check would leave the folder now at the
    // candidate's place unprepared without a word: looked at once more.
    if (!lockLost && !fs.lockedFolderInPlace(lock))
        failed(candidate, QStringLiteral("准备中断"));
    return trouble;
}

QString folderTroubleText(const QList<FolderTrouble>& troubles, SetRoad road)
{
    QStringList lines{QStringLiteral("以下文件夹未能准备好，考生文件夹可能不完整：")};
    QStringList advice;
    for (const FolderTrouble& t : troubles) {
        QString line = QStringLiteral("%1（%2：%3）").arg(t.folder, t.action, platform::faultWords(t.fault));
        if (!t.blocker.isEmpty())
            line.insert(line.size() - 1, QStringLiteral("，") + t.blocker);
        lines << line;
        const QString todo = platform::faultAdvice(t.fault);
        if (!advice.contains(todo))
            advice << todo;
    }
    lines << advice;
    // The timed paper draws its set afresh at every start: the same set
    // cannot be chosen again there.
    lines << (road == SetRoad::Drawn ? QStringLiteral("本次考试照常进行；处理后，下次开始考试时会重新准备考生文件夹。")
                                     : QStringLiteral("然后退出，重新选择本套试题。"));
    return lines.join(QStringLiteral("\r\n"));
}

namespace {

struct PaperNotices {
    bool on = false;
    SetRoad road = SetRoad::Chosen;
    QStringList told;
};

PaperNotices& paperNotices()
{
    static PaperNotices n;
    return n;
}

} // namespace

void beginPaperFolderNotices(SetRoad road)
{
    paperNotices() = {true, road, {}};
}

void endPaperFolderNotices()
{
    paperNotices() = {};
}

void reportFolderTrouble(platform::FileSystem& fs, const QList<FolderTrouble>& trouble)
{
    if (fs.takeUnusableNotice())
        platform::services().messageBox->show(
            {QStringLiteral("考生文件夹无法建立：%1。\r\n考试照常进行，但不会准备考生文件夹。")
                 .arg(fs.unusableReason()),
             exam::programTitle(), platform::Buttons::Ok, platform::Icon::Warning});
    if (trouble.isEmpty())
        return;
    PaperNotices& notices = paperNotices();
    const QString text = folderTroubleText(trouble, notices.road);
    if (notices.on) {
        if (notices.told.contains(text))
            return;
        notices.told << text;
    }
    platform::services().messageBox->show({text, exam::programTitle(), platform::Buttons::Ok, platform::Icon::Warning});
}

void enterCandidateFolder(const QString& folder)
{
    platform::FileSystem& fs = *platform::services().fileSystem;
    if (!fs.usable())
        return;
    QList<FolderTrouble> trouble;
    if (!setUpCandidateFolder(fs, folder, trouble))
        reportFolderTrouble(fs, trouble); // once in a paper for one cause
}

namespace {

// The folder work handed to a worker thread while a FolderWorkInBackground
// lives: one chain, so that the loads' work keeps its order, and the reports
// to make on the main thread when it is done. The counts say when every job
// handed over has done its work.
struct Background {
    int depth = 0;
    std::shared_future<void> chain;
    QList<std::function<void()>> reports;
    int started = 0;
    std::atomic<int> done{0};
    // The presses that wait for the work, in the order they were last made,
    // each with its window and the control pressed, and whether one of them
    // is running now.
    struct Press {
        QPointer<Form> window;
        const QObject* control = nullptr;
        std::function<void()> run;
        bool windowGone() const { return !window || window->isUnloading() || !window->isVisible(); }
        bool same(const Form* w, const QObject* c) const { return window == w && control == c; }
    };
    QList<Press> waiting;
    bool running = false;
};

Background& background()
{
    static Background b;
    return b;
}

// The busy cursor over every window while presses wait for the folder work.
void showBusy(bool busy)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// Runs the presses that waited for the folder work, in order, once it is
// finished. A press that leaves new folder work running leaves the presses
// after it waiting for that work too.
void runWaitingPresses()
{
    Background& b = background();
    // A press that asks in a message runs an event loop of its own: the
    // presses after it wait for its answer, not start under it.
    if (std::exchange(b.running, true))
        return;
    while (!b.waiting.isEmpty() && !b.chain.valid()) {
        const Background::Press press = b.waiting.takeFirst();
        if (b.waiting.isEmpty())
            showBusy(false);
        if (!press.windowGone())
            press.run();
    }
    b.running = false;
}

// Finishes the work once nothing holds it back and every job is done.
void finishWhenDone()
{
    const Background& b = background();
    if (b.depth == 0 && b.done.load() == b.started)
        finishFolderWork();
}

void postFinishWhenDone()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &finishWhenDone, Qt::QueuedConnection);
}

// Folder work that began also ends: the program waits for it before the
// application goes (its post routines) and, where no application is left
// to go, before the exit handlers destroy what the work uses.
void waitForFolderWorkAtExit()
{
    static bool atExit = false;
    if (!std::exchange(atExit, true))
        std::atexit(&waitForFolderWork);
    static const QCoreApplication* postRoutineOf = nullptr;
    if (QCoreApplication* app = QCoreApplication::instance(); app && app != postRoutineOf) {
        postRoutineOf = app;
        qAddPostRoutine(&waitForFolderWork);
    }
}

} // namespace

FolderWorkInBackground::FolderWorkInBackground()
{
    ++background().depth;
}

FolderWorkInBackground::~FolderWorkInBackground()
{
    Background& b = background();
    if (--b.depth > 0 || !b.chain.valid())
        return;
    // Not waited for here, so that the windows shown meanwhile can paint
    // first. Until it is finished, the first use of a desktop service
    // finishes it, so nothing reaches the folders, and no message comes,
    // before the work is done and its trouble reported.
    platform::finishBeforeNextUse(finishFolderWork);
    if (b.done.load() == b.started)
        postFinishWhenDone(); // done already; else the last job posts it
}

void waitForFolderWork()
{
    Background& b = background();
    if (b.chain.valid())
        b.chain.wait();
}

void finishFolderWork()
{
    platform::finishBeforeNextUse({});
    Background& b = background();
    if (b.chain.valid())
        b.chain.wait();
    b.chain = {};
    const QList<std::function<void()>> reports = std::exchange(b.reports, {});
    for (const std::function<void()>& report : reports)
        report();
    // The presses that waited run from the event loop, never inside whatever
    // asked for the services here.
    if (!b.waiting.isEmpty())
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &runWaitingPresses, Qt::QueuedConnection);
}

void afterFolderWork(Form* window, const QObject* control, std::function<void()> press)
{
    Background& b = background();
    // Presses of windows hidden or unloaded meanwhile hold nothing back.
    if (b.waiting.removeIf([](const Background::Press& p) { return p.windowGone(); }) > 0 && b.waiting.isEmpty())
        showBusy(false);
    // The presses that wait still go first, whatever their window: they
    // were made first.
    if (!b.chain.valid() && b.waiting.isEmpty() && !b.running) {
        press();
        return;
    }
    // A press made again takes its place as the last made: pressed twice in
    // a row it runs once, and after another press it runs after that one,
    // as the candidate's last word.
    if (b.waiting.isEmpty())
        showBusy(true);
    b.waiting.removeIf([&](const Background::Press& p) { return p.same(window, control); });
    b.waiting << Background::Press{window, control, std::move(press)};
}

void runFolderWork(const FolderWork& work, const TroubleReport& report, const std::function<void()>& meanwhile)
{
    Background& b = background();
    if (b.depth == 0) {
        finishFolderWork(); // an earlier load's, before this touches the folders
        // On the windows' own thread: waiting for another program's reset
        // would leave them without input and unpainted meanwhile.
        const QList<FolderTrouble> trouble = work(WhenHeld::SayAtOnce);
        meanwhile();
        report(trouble);
        return;
    }
    auto trouble = std::make_shared<QList<FolderTrouble>>();
    waitForFolderWorkAtExit();
    ++b.started;
    b.chain = std::async(std::launch::async, [previous = b.chain, work, trouble] {
                  if (previous.valid())
                      previous.wait();
                  *trouble = work(WhenHeld::Wait);
                  ++background().done;
                  postFinishWhenDone();
              }).share();
    b.reports << [report, trouble] { report(*trouble); };
    meanwhile();
}

} // namespace folders
