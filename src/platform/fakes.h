#pragma once
#include "platform/services.h"
#include <QList>
#include <QPointer>
#include <QWidget>

// Recording stand-ins for the desktop services, for tests and the random-click run.
namespace platform {

class FakeMessageBox final : public MessageBoxService {
public:
    Answer show(const MessageRequest& request) override;
    // Answers the next boxes in order; a box with no answer queued gets its
    // first button (OK, or Yes).
    void answerNext(Answer answer) { answers_ << answer; }
    QList<MessageRequest> shown;

private:
    QList<Answer> answers_;
};

class FakeShell final : public ShellService {
public:
    struct Call {
        QString target;
        Show show;
        QPointer<QWidget> owner;
        bool hadOwner;
    };
    void open(const QString& target, Show show, QWidget* owner) override
    {
        calls << Call{target, show, owner, owner != nullptr};
    }
    QList<Call> calls;
};

class FakeExplorer final : public ExplorerService {
public:
    void run(const QString& commandLine) override { commandLines << commandLine; }
    QStringList commandLines;
};

} // namespace platform
