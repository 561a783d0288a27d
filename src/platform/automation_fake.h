#pragma once
#include "platform/automation.h"
#include <QList>
#include <functional>

// Recording stand-ins for program starts and office automation: every
// creation, member call and argument with its kind is logged in order, and a
// chosen call can be made to fail.
namespace platform {

class FakePrograms final : public ProgramService {
public:
    struct Start {
        QString path;
        QStringList arguments;
        Show show;
    };
    void start(const QString& path, const QStringList& arguments, Show show) override;
    QList<Start> starts;
    // Paths whose start fails (compared without case): the program is missing.
    QStringList missing;
};

class RecordingAutomation final : public AutomationService {
public:
    std::unique_ptr<WordBasic> createWordBasic() override;
    std::unique_ptr<Spreadsheet> createSpreadsheet() override;
    std::unique_ptr<PresentationProgram> createPresentationProgram() override;
    std::unique_ptr<Browser> createBrowser() override;

    QList<AutomationCall> calls;
    // The log as lines, AutomationCall::describe() of each call.
    QStringList lines() const;
    // The number of creations of programmatic identifier id.
    int created(const QString& id) const;

    // A call for which this returns true is logged and then fails.
    std::function<bool(const AutomationCall&)> failWhen;
    // Makes the first call of member (or the creation of id) fail.
    void failAt(const QString& member);

    // Logs the call, then throws when it is the one chosen to fail.
    void record(AutomationCall call);
};

} // namespace platform
