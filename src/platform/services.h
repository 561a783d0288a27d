#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// The desktop services the windows use: message boxes, the shell's "open"
// action (web pages, mail links and programs by name), the file manager
// started from an "explorer /n,PATH" command line, and the file system with
// Windows paths mapped under one per-user root. Each has a real implementation
// and a recording fake; windows reach them only through platform::services().
namespace platform {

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
// away while its own time-up box is open), and the deferred deletion of that
// window runs inside the box's loop, where it would take a child box with it.
void runModal(QDialog& box);

// Show commands as the shell knows them.
enum class Show { Hidden = 0, Normal = 1, Minimized = 2, Maximized = 3 };

class ShellService {
public:
    virtual ~ShellService() = default;
    // The shell's "open" action on a web address, a mailto: link or a program's
    // executable name. The result is not reported: a target nothing can open is
    // ignored quietly. owner is the calling window, or nullptr.
    virtual void open(const QString& target, Show show, QWidget* owner = nullptr) = 0;
};

class ExplorerService {
public:
    virtual ~ExplorerService() = default;
    // A command line of the form "explorer /n,PATH": the folder PATH opens in
    // the file manager. The folder is neither created nor tested.
    virtual void run(const QString& commandLine) = 0;
};

// The file system, seen through Windows paths ("C:\wexam\15010001", any case of
// the drive letter). Every drive maps to a folder drive_<letter> under root();
// with an empty root (on Windows) the paths are used as they are.
// Failures come back as false with a message in lastError(); nothing throws.
class FileSystem {
public:
    explicit FileSystem(QString root);

    QString root() const { return root_; }
    // The local path of a Windows path; a relative path is taken from the
    // current directory. Empty when the path would leave the root.
    QString map(const QString& windowsPath) const;

    bool folderExists(const QString& windowsPath) const;
    // Creates one folder; its parent must exist.
    bool createFolder(const QString& windowsPath);
    // Creates the folder and any missing parents.
    bool makePath(const QString& windowsPath);
    // Deletes a folder tree. Never leaves the root and never follows a link:
    // a link inside the tree is removed as an entry, its target untouched.
    // With clearReadOnly, read-only entries inside the tree are made writable
    // first; without it, a read-only entry makes the deletion fail.
    bool deleteFolder(const QString& windowsPath, bool clearReadOnly);
    bool setCurrentDirectory(const QString& windowsPath);
    QString currentDirectory() const { return current_; }

    QString lastError() const { return lastError_; }
    // Every operation asked of it, in order, as "op path" lines.
    QStringList log() const { return log_; }

private:
    bool fail(const QString& message);
    QString root_;
    QString current_ = QStringLiteral("C:\\");
    QString lastError_;
    QStringList log_;
};

struct Services {
    MessageBoxService* messageBox = nullptr;
    ShellService* shell = nullptr;
    ExplorerService* explorer = nullptr;
    FileSystem* fileSystem = nullptr;
};

// The services in use: the real ones unless a test installed others.
Services& services();
// Installs the real services (owned by the platform layer) with the file
// system rooted in the per-user application data folder.
void installRealServices();
void install(const Services& services);

// The per-user root under which Windows drives are mapped.
QString defaultRoot();

// What a Windows program name starts on this desktop: program and arguments,
// or an empty list when nothing fits. Names compare without case and without
// ".exe". The first candidate that isInstalled accepts is taken; by default a
// program counts as installed when it is found on PATH.
QStringList programCommand(const QString& windowsName);
QStringList programCommand(const QString& windowsName, const std::function<bool(const QString&)>& isInstalled);

// Splits "explorer /n,PATH"; empty when the line is not of that form.
QString explorerPath(const QString& commandLine);

} // namespace platform
