#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

class QDialog;
class QWidget;

// The desktop services the windows use: message boxes, the shell's "open"
// action (web pages, mail links and programs by name), the file manager
// started from an "explorer /n,PATH" command line, and the file system with
// Windows paths mapped under one per-user root. Each has a real implementation
// and a recording fake; windows reach them only through platform::services().
namespace platform {

namespace detail {
class WatchQueue;
class Fd;
struct LockedWay;
struct Walk;
struct WinPath;
} // namespace detail

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Modal; returns the button the user pressed.
    virtual Answer show(const MessageRequest& request) = 0;
};

// Runs a box modal over the active window, in an event loop of its own, and
// returns when it is closed. Every box, real or stand-in, goes through here.
// The box is a window of its own, only placed over the active window and
// kept above it, never that window's child: a clock runs on behind a box and
// may unload the window under it (the exam's time-up takes the typing task
// away while its own time-up box is open), and a child box would go with it.
void runModal(QDialog& box);

// Whether a box run by runModal is open now.
bool modalOpen();
// The run has ended: every box runModal runs is closed unanswered, and none
// shows after this, as when the application's event loop has ended, which
// ends the loops of the boxes in it and lets no later one run. Needed where
// the run ends before its event loop has begun (a box shown at the start).
void endModals();
// Runs f once the last open box has closed, or at once when none is open:
// a window unloaded behind a box is destroyed only then, because the handler
// that opened the box may be one of that window's own, and it goes on once
// the box is answered.
void afterModals(std::function<void()> f);

// Show commands as the shell knows them.
enum class Show { Hidden = 0, Normal = 1, Minimized = 2, Maximized = 3 };

// What a start of a program came to.
enum class Started {
    Yes,
    NotFound, // nothing is installed here that could play its part
    Failed,   // the program was found, but it did not start or its opener ended with an error
};

class ShellService {
public:
    virtual ~ShellService() = default;
    // The shell's "open" action on a web address, a mailto: link or a program's
    // executable name. Whether anything was started is returned; a target
    // nothing can open shows nothing. owner is the calling window, or nullptr.
    // failed, where given, is set to the program that was found but failed;
    // it stays empty when nothing was found to start.
    virtual bool open(const QString& target, Show show, QWidget* owner = nullptr, QString* failed = nullptr) = 0;
};

// What a folder opened in the file manager holds, for what is said when it
// is not there: the candidate's work or practice material, which the
// candidate makes and fills, or the answers of a set or an exercise, which
// are not the candidate's to make.
enum class FolderContents { Material, Answers };

class ExplorerService {
public:
    virtual ~ExplorerService() = default;
    // A command line of the form "explorer /n,PATH": the folder PATH opens in
    // the file manager. The folder is not created. Whether it opened: false
    // when the line is not of that form, the folder is missing or no file
    // manager started, each said to the candidate but the first.
    virtual bool run(const QString& commandLine, FolderContents contents = FolderContents::Material) = 0;
};

// Why a file-system operation failed, so that a message can say what stands
// in the way and what to do about it.
enum class Fault {
    None,
    InTheWay,     // a file (not a folder) holds the name
    NoPermission, // read-only, or no write access
    ReadOnlyDisk, // the file system it lies on is mounted read-only: no permission lets anyone change it
    DiskFull,
    DiskError,   // the disk failed to read or write (an I/O error): no program or permission is at fault
    Link,        // a link stands where a folder should, or on the way to it, and was not followed
    CannotList,  // a folder this user may not read: its contents cannot be listed
    Unreadable,  // a name the file system cannot take or give back
    OtherDevice, // another file system (a stick, a share) is mounted in the folder
    Outside,     // the path leaves the folder it must stay in
    Missing,
    InUse,       // held by a program
    Locked,      // set immutable or append-only (chattr +i, +a): not even its owner may change it
    Preparing,   // another window of the program is resetting the same folder
    NoLocks,     // the folder's file system cannot lock it (an NFS home without a lock service)
    Moved,       // the locked folder no longer stands at its place: moved, or replaced by another folder
    Changed,     // an entry found otherwise at a second look than at the first: changed meanwhile
    CannotEnter, // a folder this user may not enter (no search permission), named in lastBlocker
    Unchecked,   // this build cannot check the folder's place (for a link there): nothing is done in it
    Other,
};

// Each cause in words, and what the candidate can do about it: the one
// wording of every failure, which the file system's lastError and the
// reset's messages share. Fault::None and Fault::Other read as the system
// refusing the operation.
QString faultWords(Fault fault);
QString faultAdvice(Fault fault);

// The file system, seen through Windows paths ("C:\wexam\15010001", any case of
// the drive letter). Every drive maps to a folder drive_<letter> under root();
// with an empty root (on Windows) the paths are used as they are.
// Failures come back as false with a message in lastError() and the cause in
// lastFault(); nothing throws.
class FileSystem {
public:
    explicit FileSystem(QString root);

    QString root() const { return root_; }
    // The local path of a Windows path; a relative path is taken from the
    // current directory. Empty when the path would leave the root. Names
    // match without regard to letter case, as on Windows: a part that exists
    // on disk in another case is taken as written there (the exact one first).
    QString map(const QString& windowsPath) const;
    // A Windows path as messages name it: with where it lies on this
    // computer, the folder under the root, where that is another place.
    QString withPlaceHere(const QString& windowsPath) const;
    // The message of a folder that is not there, named as withPlaceHere does.
    QString missingFolderText(const QString& windowsPath) const;

    // Without a usable root (no home folder to put it in) nothing maps and
    // every operation fails; reason says why, for the one message about it.
    static FileSystem unusable(const QString& reason);
    bool usable() const { return unusableReason_.isEmpty(); }
    QString unusableReason() const { return unusableReason_; }
    // True the first time it is asked of an unusable file system: the one
    // message about it comes once in a run.
    bool takeUnusableNotice() { return !usable() && !std::exchange(unusableNoticed_, true); }

    // What one look at the folder a Windows path names found, in one walk
    // from the root: whether a folder of that name in any letter case stands
    // there (a link to one counts as one, as it does for Windows; a file does
    // not), and where the look could not tell, why and of which folder: a
    // disk error, say, of the path itself, or a folder on the way this user
    // may not enter (CannotEnter), named itself. A folder not found is then
    // not taken for one that is missing.
    struct Look {
        bool folder = false;
        Fault fault = Fault::None;
        QString where; // a Windows path, or the data location's own folder by its path on disk
    };
    Look look(const QString& windowsPath) const;
    bool folderExists(const QString& windowsPath) const { return look(windowsPath).folder; }
    // Creates one folder, named in the case given; its parent must exist and
    // no entry may hold the name in any case. Creation goes one opened
    // folder at a time and never lets the system follow a link: a link on
    // the way is read and followed here only where it points inside the
    // root, so a folder swapped for a link meanwhile never carries the new
    // folder elsewhere.
    bool createFolder(const QString& windowsPath);
    // Whether a Windows path lies strictly below a folder once "." and ".."
    // are resolved, its names matched as Windows matches them: read from the
    // paths alone, without a look at the disk.
    bool liesBelow(const QString& folder, const QString& windowsPath) const;

    // Held while a reset works in a folder: an exclusive lock (flock) on the
    // folder itself, opened without following a link, so that two programs
    // never reset one folder at the same time and no entry beside the folder
    // can take the lock away. Released when it goes.
    class FolderLock {
    public:
        FolderLock() = default;
        FolderLock(FolderLock&& other) noexcept
            : way_(std::move(other.way_)), fault_(std::exchange(other.fault_, Fault::Other)),
              folder_(std::move(other.folder_)), link_(std::move(other.link_))
        {
        }
        FolderLock& operator=(FolderLock&& other) noexcept
        {
            if (this != &other) {
                way_ = std::move(other.way_);
                fault_ = std::exchange(other.fault_, Fault::Other);
                folder_ = std::move(other.folder_);
                link_ = std::move(other.link_);
            }
            return *this;
        }
        // Closing the locked folder's descriptor, with the way's, lets the
        // lock go.
        ~FolderLock() = default;
        bool held() const { return fault_ == Fault::None; }
        // Why it is not held: Preparing while another program holds it,
        // else why the folder could not be opened or locked: Link where a
        // link stands in its place or on the way to it (links above the
        // root, a linked home folder say, are no concern), Moved where no
        // folder stands there, OtherDevice where it is a mount point (on
        // another mount than the folder that holds it: another disk, or a
        // folder bind-mounted from elsewhere), CannotList where this user
        // may not read it, NoLocks where its file system takes no locks.
        Fault fault() const { return fault_; }
        // With Link: the link, the first part of the folder's path that is
        // one; with CannotEnter: the folder this user may not enter (a
        // Windows path, or the data location's own folder).
        QString link() const { return link_; }

    private:
        friend class FileSystem;
        // The folders opened from the root down to the locked one, which
        // closing lets the lock go.
        std::shared_ptr<detail::LockedWay> way_;
        Fault fault_ = Fault::Other;
        QString folder_; // the Windows path it was taken for
        QString link_;
    };
    // Takes the lock for the folder, found in one walk from the root that
    // opens each folder on the way as it is (never through a link), waiting
    // for another program that holds it up to the lock wait (ten seconds
    // unless set), or, without wait, not at all: a window that would stop
    // answering meanwhile says at once that the folder is being prepared.
    FolderLock lockFolder(const QString& windowsPath, bool wait = true) const;
    void setLockWait(int milliseconds) { lockWaitMs_ = milliseconds; }
    // What a reset does in the folder a held lock is on works below the
    // folder the lock holds open, and only while that folder still stands at
    // its place (the same folder, not a link, at the path it was locked at).
    // Where it no longer does, nothing is done and the failure is Moved, or
    // Link where a link stands there or on the way to it, the link named in
    // lastBlocker. Folders below it are opened one at a time, never through
    // a link (Link again), each cause read from the call that failed; an
    // entry found otherwise than a moment before is Changed.
    //
    // Nothing is done without a held lock: the two refuse one that is not
    // held, and deletion and creation by path are left to Windows alone.
    //
    // Creates one folder below the locked folder; no entry may hold the name
    // in any letter case (a folder holding it was made meanwhile: Changed).
    bool createFolderIn(const FolderLock& lock, const QString& windowsPath);
    // Deletes every folder the name stands for below the locked folder, as
    // deleteFolder does; a name that no folder (nor link to one) holds is
    // left as it is, and that is no failure. Before the removals in each
    // folder of the tree, and in the folder that holds it, the deletion
    // checks that this folder still stands where it was found below the
    // locked folder (else it stops there: Changed) and the locked folder at
    // its place (else Moved or Link, as above). An entry found in a
    // namesake of another letter case is named as it is on disk.
    bool deleteFolderIn(const FolderLock& lock, const QString& windowsPath, bool clearReadOnly);
    // Whether the locked folder still stands at its place, as every step
    // below it checks first; the failure is recorded where it does not.
    bool lockedFolderInPlace(const FolderLock& lock);
    // Whether this user may delete and make folders in the locked folder
    // itself: it is not set immutable or append-only (Locked) and this user
    // may write in it (NoPermission); the folder and why in lastBlocker.
    bool mayChangeLockedFolder(const FolderLock& lock);
    // After a failure below a locked folder: whether it was the locked folder
    // itself that no longer stood at its place (moved, replaced, or a link
    // in its place or on the way to it), which every later step would meet
    // again; false after a failure of one folder below it.
    bool lockLost() const { return lockLost_; }
    // Deletes a folder tree. Never leaves the root, never follows a link (a
    // link inside the tree is removed as an entry, its target untouched; a
    // link on the way to the folder refuses the deletion) and never enters a
    // mount: neither another file system nor a folder bind-mounted from
    // elsewhere, inside the tree or at its top. Names are taken as the
    // bytes they are, whatever their encoding, and any depth is handled.
    // With clearReadOnly, read-only folders inside the tree are made writable
    // so that their entries can go; a read-only file goes without being
    // changed (it may be a hard link to a file elsewhere). Without it, a
    // read-only entry makes the deletion fail.
    // Names are matched without regard to letter case, as on Windows: every
    // folder the name stands for goes (under a mapped root "forest" and
    // "FOREST" may both exist). The whole tree is looked through first, and
    // whatever would stop the deletion leaves it whole: a read-only entry
    // without clearReadOnly, a mount, an entry set immutable or append-only,
    // a folder this user may not list and enter, or an entry this user may
    // not remove (no write and search permission on its folder, that
    // folder's sticky bit, or the folder holding the tree). Control
    // characters in the name of the entry that stops it are shown escaped,
    // and its backslashes doubled. A folder on the way that is found to be
    // a link (swapped in after the path was looked up) refuses the deletion
    // as Link, the link named in lastBlocker.
    bool deleteFolder(const QString& windowsPath, bool clearReadOnly);
    bool setCurrentDirectory(const QString& windowsPath);
    QString currentDirectory() const { return current_; }

    // The last failure in words: the Windows path of what failed and its
    // cause as faultWords says it, with lastBlocker where there is one; a
    // folder the current directory cannot be set to because it is missing
    // is said as missingFolderText says it.
    QString lastError() const;
    Fault lastFault() const { return lastFault_; }
    // After a failed deletion, or a creation in a locked folder refused for
    // a folder moved meanwhile: the entry that stopped it (a Windows path)
    // and why, in words; after CannotEnter, the folder this user may not
    // enter, and after Link, the link (each its Windows path alone); empty
    // after any other failure.
    QString lastBlocker() const { return lastBlocker_; }
    // Every operation asked of it, in order, as "op path" lines.
    QStringList log() const { return log_; }

private:
    // A Windows path as this file system reads it: absolute, "." and ".."
    // resolved; false where nothing maps (no usable root) or it would leave
    // its drive. unmapped gives it as it is, for a file system without a
    // root.
    bool resolve(const QString& windowsPath, detail::WinPath& path) const;
    static QString unmapped(const detail::WinPath& path);
    // Records a failure of what the Windows path `path` names.
    bool fail(const QString& path, Fault fault);
    // Records a failure said in its own words.
    bool failSaying(const QString& message, Fault fault);
    // One walk from the root down the parts of a Windows path (see
    // detail::walkFromRoot), and what it says of the folder there.
    detail::Walk walkTo(const detail::WinPath& path, bool followInside) const;
    Look lookAt(const detail::Walk& walk, const QString& windowsPath) const;
    // Records a link found where a folder should stand (its Windows path):
    // every link found so is said this one way. The second names it by its
    // place `at` in `names`, the names below the root, on the way to
    // windowsPath.
    bool failLink(const QString& link);
    bool failLink(const QString& windowsPath, const QList<QByteArray>& names, qsizetype at);
    // Records that this user may not enter `folder` (a Windows path).
    bool failCannotEnter(const QString& folder);
    // Makes the folder `name` in the open folder parentFd (named `holder` in
    // messages), as windowsPath names it, where no entry holds the name in
    // any letter case; a folder holding it fails as `existing`.
    bool makeFolderAt(int parentFd, const QString& windowsPath, const QByteArray& name, Fault existing,
                      const QString& holder);
    // Opens the folder that holds the last part of windowsPath below the
    // folder the lock holds (see createFolderIn), that part's name, as
    // written, coming back in `last`, and the names on disk from the locked
    // folder down to the folder opened in `holder`, with that folder's
    // device and inode in `opened` where it is not the locked folder itself;
    // none open, with the failure recorded, where it cannot.
    detail::Fd openBelowLock(const FolderLock& lock, const QString& windowsPath, QByteArray& last,
                             QList<QByteArray>* holder = nullptr, std::pair<quint64, quint64>* opened = nullptr);
    // Whether the locked folder still stands at its place; the failure is
    // recorded where it does not, and lockLost says so.
    bool lockInPlace(const FolderLock& lock, const QString& windowsPath);
    bool inPlace(const FolderLock& lock, const QString& windowsPath);
    // A folder on the way to windowsPath, given by its names below the root,
    // as messages name it: the data location's own folder by where it lies
    // on disk, the others as Windows paths.
    QString wayName(const QString& windowsPath, const QList<QByteArray>& folders) const;
    // Where a deletion below a locked folder works: the lock, the names on
    // disk from the locked folder down to the folder that holds the tree,
    // and the device and inode the tree had when it was found.
    struct BelowLock {
        const FolderLock* lock = nullptr;
        QList<QByteArray> holder;
        std::pair<quint64, quint64> found;
    };
    // Deletes (or with survey looks through) the tree `name` in the open
    // folder parentFd, below a lock where `below` gives one (an empty one
    // for none).
    bool walkTree(const QString& windowsPath, int parentFd, const QByteArray& name, bool clearReadOnly, bool survey,
                  const BelowLock& below);
    // Deletes the one tree that `names` name below the root (the drive's
    // folder first), or with survey only finds what would stop its deletion.
    bool deleteTree(const QString& windowsPath, const QList<QByteArray>& names, bool clearReadOnly, bool survey);
    QString root_;
    QString unusableReason_;
    bool unusableNoticed_ = false;
    QString current_ = QStringLiteral("C:\\");
    int lockWaitMs_ = 10000;
    QString lastPath_;
    QString lastMessage_;
    QString lastBlocker_;
    Fault lastFault_ = Fault::None;
    bool lockLost_ = false;
    QStringList log_;
    // The queue of folder watches the deletion walks below a lock share, one
    // walk at a time, shared by the copies of this file system.
    std::shared_ptr<detail::WatchQueue> watchQueue_;
};

class ProgramService;
class AutomationService;

struct Services {
    MessageBoxService* messageBox = nullptr;
    ShellService* shell = nullptr;
    ExplorerService* explorer = nullptr;
    FileSystem* fileSystem = nullptr;
    // Programs started by path and office automation (platform/automation.h).
    ProgramService* programs = nullptr;
    AutomationService* automation = nullptr;
};

// The services in use: the real ones unless a test installed others.
// Work left running by finishBeforeNextUse is finished first.
Services& services();
// Work begun on another thread that the services' users must not overtake
// (the reset of the candidate folder, say) leaves here what finishes it: a
// wait for that work and what is left to do on this thread, such as reporting
// its trouble. The next use of the services on this thread runs it first, so
// nothing reads the file system, starts a program or shows a message before
// that work is done and its trouble told. The work's owner runs it itself
// once the work is done (finishPendingWork); it runs once.
void finishBeforeNextUse(std::function<void()> finish);
void finishPendingWork();
// Installs the real services (owned by the platform layer) with the file
// system rooted in the per-user application data folder.
void installRealServices();
void install(const Services& services);

// The per-user root under which Windows drives are mapped, from this
// process's environment; empty when there is no usable place for it.
QString defaultRoot();
// The same from given values: XDG_DATA_HOME when it is an absolute path (a
// relative one is ignored, as the XDG rules say), else HOME's
// ".local/share", each followed by subfolder. Empty without either: a home
// that is unset, relative or the file system's root would put the folders
// at the top of the file system.
QString dataRoot(const QString& xdgDataHome, const QString& home, const QString& subfolder);
// The per-user cache folder by the same rule: XDG_CACHE_HOME when absolute,
// else HOME's ".cache" (where the desktop's own cache location lies), then
// subfolder; empty without a usable home.
QString cacheRoot(const QString& xdgCacheHome, const QString& home, const QString& subfolder);
// This process's: the program's own folder in the per-user cache location.
QString defaultCacheRoot();
// Why nothing may be written under the user's folders without a usable home.
QString noHomeReason();

// The name a Windows program goes by, without folder, case or ".exe":
// "c:\program files\outlook express\msimn.exe", "WINWORD.EXE" -> "msimn", "winword".
QString programKey(const QString& windowsName);

// What a Windows program name starts on this desktop: program and arguments,
// or an empty list when nothing fits. Names compare without case and without
// ".exe". The first candidate that isInstalled accepts is taken; by default a
// program counts as installed when it is found on PATH.
QStringList programCommand(const QString& windowsName);
QStringList programCommand(const QString& windowsName, const std::function<bool(const QString&)>& isInstalled);

// The programs that may play a Windows program's part here, in the order
// they are tried; empty for a name the program map does not know.
QStringList programCandidates(const QString& windowsName);

// A new document made from file, as the office program that stands in for
// windowsName makes one where it can: an untitled copy, so that saving asks
// where to save and the file itself stays as written. Elsewhere the file is
// opened as it is by the desktop's program for it. Program and arguments.
QStringList newDocumentCommand(const QString& windowsName, const QString& file);

// The rule of every button that starts an application: when nothing can be
// started, one message says which program was asked for and which were
// looked for. The text of that message for windowsName ("WINWORD",
// "c:\windows\explorer.exe"); a program goes by one name however a window
// spells it ("Word（WINWORD.EXE）"). With failed, the program found in its
// place that did not start or ended with an error: the message says that
// it failed, not that nothing was found.
QString notStartedText(const QString& windowsName, const QString& failed = QString());
// The same for a document written to file for windowsName that nothing
// could open; it also says where the file is.
QString documentNotOpenedText(const QString& windowsName, const QString& file, const QString& failed = QString());

// Starts the programs an application button names, each through the shell's
// "open"; those that cannot be started are named in one message. Whether
// every one was started.
bool openApplications(const QStringList& windowsNames, Show show = Show::Maximized);

// The same rule for web addresses and mail links: the message of a target
// the desktop found nothing to open with ("https://…", "mailto:…").
// With failed, the opener that was found but ended with an error.
QString linkNotOpenedText(const QString& target, const QString& failed = QString());
// Opens each target through the shell's "open"; those nothing opened are
// named in one message. Whether every one was opened.
bool openLinks(const QStringList& targets, Show show, QWidget* owner = nullptr);

// The message of a button that opens a folder when there is no data
// location for the folders (no usable home folder): reason says why.
QString noDataLocationText(const QString& windowsPath, const QString& reason);

// Splits "explorer /n,PATH"; empty when the line is not of that form.
QString explorerPath(const QString& commandLine);

} // namespace platform
