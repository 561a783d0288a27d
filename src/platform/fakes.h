#pragma once
#include "platform/random.h"
#include "platform/services.h"
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

// Recording stand-ins for the desktop services, for tests and the random-click run.
namespace platform {

// Like the real box it is a modal window over the active window with an
// event loop of its own, in which posted events (deferred deletions of
// unloaded windows among them) run before it is answered.
class FakeMessageBox final : public MessageBoxService {
public:
    Answer show(const MessageRequest& request) override;
    // Answers the next boxes in order; a box with no answer queued gets what
    // decide gives, or else its first button (OK, or Yes).
    void answerNext(Answer answer) { answers_ << answer; }
    std::function<Answer(const MessageRequest&)> decide;
    // Runs inside the open box's loop before it is answered: what goes on
    // behind a box while the candidate reads it (a clock running on).
    std::function<void(const MessageRequest&)> whileOpen;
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
    // Records the call; a failing shell records it too and reports that
    // nothing was started: nothing found, or with failing set, that program
    // found and failed.
    bool open(const QString& target, Show show, QWidget* owner, QString* failed = nullptr) override
    {
        calls << Call{target, show, owner, owner != nullptr};
        if (!failing.isEmpty() && failed)
            *failed = failing;
        return !fails && failing.isEmpty();
    }
    QList<Call> calls;
    bool fails = false;
    QString failing;
};

class FakeExplorer final : public ExplorerService {
public:
    bool run(const QString& commandLine, FolderContents folderContents = FolderContents::Material) override
    {
        commandLines << commandLine;
        contents << folderContents;
        return opens;
    }
    QStringList commandLines;
    QList<FolderContents> contents; // what each folder opened holds
    // What every run reports: the folder opened.
    bool opens = true;
};

// Random numbers chosen by the test: each draw takes the next scripted
// value; once they are used up the last one comes again (0 before any).
class ScriptedRandom final : public RandomSource {
public:
    // Values in [0, 1), as the real source gives them.
    void script(std::initializer_list<double> values);
    void seedFromClock() override { ++seedings; }
    double next() override;
    int seedings = 0;
    int draws = 0;

private:
    QList<double> values_;
    double last_ = 0;
};

} // namespace platform
