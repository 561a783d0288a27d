#pragma once
#include "platform/services.h"

// The real services of this desktop.
namespace platform {

class DesktopMessageBox final : public MessageBoxService {
public:
    Answer show(const MessageRequest& request) override;
};

class DesktopShell final : public ShellService {
public:
    void open(const QString& target, Show show, QWidget* owner) override;
};

class DesktopExplorer final : public ExplorerService {
public:
    void run(const QString& commandLine) override;
};

} // namespace platform
