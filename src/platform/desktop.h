#pragma once
#include "platform/services.h"

// The real services of this desktop.
namespace platform {

// Starts a command (program and arguments) detached, when the program is
// installed; what the start came to. A program that finds what to start
// elsewhere (the desktop's openers and browser helper) and the office suite
// are watched for a moment: when one ends in that time with an error, it
// failed.
Started startCommand(const QStringList& command);
// The program a message names as failed: the command's program where the
// start found it and it failed, else none (nothing was found to start).
QString failedProgram(Started started, const QStringList& command);

class DesktopMessageBox final : public MessageBoxService {
public:
    Answer show(const MessageRequest& request) override;
};

class DesktopShell final : public ShellService {
public:
    bool open(const QString& target, Show show, QWidget* owner, QString* failed = nullptr) override;
};

// Opens a folder in the file manager. A folder that is not there is named
// in a message instead (a fresh installation has no practice folders yet):
// the file manager would otherwise open nothing and say nothing.
class DesktopExplorer final : public ExplorerService {
public:
    // start runs a command (program and arguments) and says what it came
    // to; by default it is started detached when the program is installed,
    // the desktop's opener watched for a moment.
    explicit DesktopExplorer(std::function<Started(const QStringList&)> start = {});
    // A folder that does not exist, or one that nothing here can show, is
    // said in a message; a missing folder of answers is not one to make.
    bool run(const QString& commandLine, FolderContents contents = FolderContents::Material) override;

private:
    // Shows the folder (path as the exercises write it, local where it lies
    // on the disk) in this system's file manager: whether it opened; failed
    // is set to the program that was found and failed, where one was.
    bool showFolder(const QString& path, const QString& local, QString* failed);

    std::function<Started(const QStringList&)> start_;
};

} // namespace platform
