#pragma once
#include "platform/services.h"

// The real services of this desktop.
namespace platform {

// Starts a command (program and arguments) detached, when the program is
// installed; whether it was started.
bool startDetached(const QStringList& command);

class DesktopMessageBox final : public MessageBoxService {
public:
    Answer show(const MessageRequest& request) override;
};

class DesktopShell final : public ShellService {
public:
    bool open(const QString& target, Show show, QWidget* owner) override;
};

// Opens a folder in the file manager. A folder that is not there is named
// in a message instead (a fresh installation has no practice folders yet):
// the file manager would otherwise open nothing and say nothing.
class DesktopExplorer final : public ExplorerService {
public:
    // start runs a command (program and arguments) and says whether anything
    // was started; by default it is started detached when the program is
    // installed, the desktop's opener watched for a moment.
    explicit DesktopExplorer(std::function<bool(const QStringList&)> start = {});
    // A folder that does not exist, or one that nothing here can show, is
    // said in a message.
    void run(const QString& commandLine) override;

private:
    std::function<bool(const QStringList&)> start_;
};

} // namespace platform
