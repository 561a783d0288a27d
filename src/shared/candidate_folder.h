#pragma once
#include "common/folder_entries.h"
#include "platform/services.h"
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class Form;

// The candidate folders every exam window prepares ("c:\wexam\15010001",
// "c:\exam\1501001"): their set-up, the checks that keep a reset inside
// them, the words for what went wrong, and the folder work a load may leave
// to a worker thread.
namespace folders {

// While one lives, the bank windows' folder work (the candidate folder and
// the set's reset) runs on a worker thread, one load's after the other's, and
// their loads return at once with the rows written. Its end does not wait:
// the work goes on while the windows shown meanwhile are painted, and is
// finished (see finishFolderWork) as soon as it is done, or earlier when the
// program next uses a desktop service, whichever comes first. "确定" holds one
// while it fills and shows the exam window, which needs no folder, and the
// older paper's operation window holds one for its reset.
class FolderWorkInBackground {
public:
    FolderWorkInBackground();
    ~FolderWorkInBackground();
    FolderWorkInBackground(const FolderWorkInBackground&) = delete;
    FolderWorkInBackground& operator=(const FolderWorkInBackground&) = delete;
};

// Waits for the folder work left running and reports its trouble as the
// loads would have, once; returns at once when none is left. Whatever looks
// at the candidate folder or the messages right after "确定" (a test, a tool)
// calls it first; the program's own uses go through the desktop services,
// which call it.
void finishFolderWork();

// Waits for the folder work left running, reporting nothing: the program's
// end, which must not leave a reset half done, waits for it so.
void waitForFolderWork();

// Every press of a window that may be on the screen while folder work runs
// (the exam window, the older paper's operation window and the steps window
// over either) goes through here, navigation and leaving included: its work
// may use the desktop services, which wait for that work (see
// FolderWorkInBackground), and the presses after it must not overtake it.
// With no folder work left running and no press waiting, `press` runs at
// once. Else it waits, and the windows paint and take presses meanwhile under
// the busy cursor; once the work is finished and its trouble reported, the
// presses that waited run from the event loop, one after the other in the
// order they were last made. `press` is the handler itself, run at its turn:
// it reads what it acts on (the question in hand, a caption, the chosen set)
// then, as a press made then would, never what was on the screen when it
// was made. Each distinct press waits once: the same press is the same
// control of the same window (each element of a control array a control of
// its own; a close box that does a button's work passes that button), and a
// press made again takes its place as the last made, so a button pressed
// twice in a row runs once, and one pressed again after another runs after
// that one. A press whose window is hidden or unloaded before its turn (left
// or closed by an earlier press) runs nothing.
void afterFolderWork(Form* window, const QObject* control, std::function<void()> press);

// A folder that could not be prepared: what was asked of it and why not.
struct FolderTrouble {
    QString folder;
    QString action; // "无法删除", "无法创建", ...
    platform::Fault fault = platform::Fault::Other;
    // For a deletion that was refused: the entry that stopped it and why
    // (FileSystem::lastBlocker), when it is not simply the folder.
    QString blocker = {};
};

// Makes a candidate folder ("c:\wexam\15010001", "c:\exam\1501001") exist
// and the current directory: entered when it exists; else made inside its
// parent, which is first made on the drive when missing. Stops at the first
// refused step, with the trouble noted; false then.
bool setUpCandidateFolder(platform::FileSystem& fs, const QString& folder, QList<FolderTrouble>& trouble);

// Sets a candidate folder up with the installed file system and, where that
// fails, says so (reportFolderTrouble): the one "set up, else say" of the
// windows that only need the folder to be there. Without a usable file
// system nothing is tried or said: the bank load has said so already.
void enterCandidateFolder(const QString& folder);

// How the candidate came to the set whose folders are prepared: chosen in
// the set chooser, so that it can be chosen again, or drawn by the timed
// paper's start, which draws afresh every time.
enum class SetRoad { Chosen, Drawn };

// The warning about folders that could not be prepared: each folder with
// its cause in words, then what to do, once for each kind of cause, and how
// to come back to the set on the road it was reached by.
QString folderTroubleText(const QList<FolderTrouble>& troubles, SetRoad road = SetRoad::Chosen);

// Says, once in a run, that no candidate folder can be made (no usable file
// system), and then the folder trouble met, if any. Within a paper (see
// beginPaperFolderNotices) a message already shown is not shown again.
void reportFolderTrouble(platform::FileSystem& fs, const QList<FolderTrouble>& trouble);

// A paper's start loads its banks and then each of its sections, and each
// prepares the candidate folder: from here until the next paper, or the
// next operation exam, each folder message is shown once, worded for the
// road the paper's set came by.
void beginPaperFolderNotices(SetRoad road);
void endPaperFolderNotices();

// What a reset does while another program holds the candidate folder's
// lock: waits for it up to the lock wait (on a worker thread, where the
// windows stay live meanwhile), or says at once that another window is
// preparing the folder (on the windows' own thread, which a wait would
// freeze, and for the older paper's window, whose open button waits for its
// reset).
enum class WhenHeld { Wait, SayAtOnce };
// What every reset of a candidate folder's set folders does first: takes
// the folder's lock (FileSystem::lockFolder) into `lock`, to hold while the
// reset works. The trouble that keeps the reset out of the folder as a
// whole, or nothing: a link in its place or on the way to it (the link
// named), a folder that is not there (the set-up has just made or found
// it: it was moved or renamed away, said as moved), the folder itself a
// mount point (its contents belong to another disk or to a folder mounted
// there from elsewhere; mounts above it, at "c:\wexam" or the drive's
// folder, are no concern), a folder another program holds (past the wait,
// or at all with SayAtOnce), one that cannot be opened to lock it, with the
// cause, and one this user may not change itself (set immutable or
// append-only, or not writable): nothing is done without the lock, nor
// tried where every step would fail.
std::optional<FolderTrouble> claimForReset(platform::FileSystem& fs, const QString& folder,
                                           platform::FileSystem::FolderLock& lock, WhenHeld whenHeld = WhenHeld::Wait);

// How a reset meets a folder it cannot prepare: the one way the two papers'
// resets differ.
struct ResetPolicy {
    // Read-only entries in a practice folder are made writable so that they
    // can go; without it a read-only entry keeps its whole folder.
    bool clearReadOnly = true;
    // The reset ends at the first folder it cannot prepare; without it that
    // folder is named and the reset goes on with the next entry.
    bool stopAtFirstTrouble = false;
};
// The mock exam's and the paperless paper's, in "c:\wexam\15010001".
inline constexpr ResetPolicy kSetFoldersPolicy{true, false};
// The older paper's, in "c:\exam\1501001": its tasks begin with whatever
// read-only entry the candidate left kept as it is, and a reset that fails
// goes no further.
inline constexpr ResetPolicy kOlderPaperPolicy{false, true};

// The reset of a candidate folder's set folders, the one both papers run:
// entry by entry in table order, each top folder deleted (every folder its
// name stands for, whatever its letter case) and, where the entry makes it
// again, made again, empty, with the folders below it, parent before child.
// A listed folder that does not lie strictly below the candidate folder is
// refused by name. Nothing is done in a folder that claimForReset refuses;
// after the lock every deletion and creation works below the folder the
// lock holds and only while it stands at its place, and the place is looked
// at once more when the reset ends. A folder that cannot be prepared is
// named with its cause, and the reset goes on with the next entry unless the
// policy stops it. Trouble with the candidate folder itself (a link in its
// place or on the way to it, the folder moved or replaced since it was
// locked) stops the reset, said once. Files in the candidate folder and
// folders the table does not name are never touched. Returns the trouble
// met, in order.
QList<FolderTrouble> resetCandidateFolder(platform::FileSystem& fs, const QString& candidate,
                                          const QList<FolderEntry>& entries, ResetPolicy policy,
                                          WhenHeld whenHeld = WhenHeld::Wait);

// A load's folder work: `work` prepares the folders and returns its trouble,
// `report` says it on the main thread, and `meanwhile` is the rest of the
// load. With no FolderWorkInBackground alive, the work left by an earlier
// load is finished first, then `work` (told SayAtOnce: it runs on the
// windows' thread), `meanwhile` and `report` run in that order; else `work`
// joins the worker thread's chain (told Wait), `meanwhile` runs at once and
// `report` when the work is finished (see finishFolderWork).
using FolderWork = std::function<QList<FolderTrouble>(WhenHeld whenHeld)>;
using TroubleReport = std::function<void(const QList<FolderTrouble>&)>;
void runFolderWork(const FolderWork& work, const TroubleReport& report, const std::function<void()>& meanwhile);

} // namespace folders
