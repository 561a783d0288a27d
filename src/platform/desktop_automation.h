#pragma once
#include "platform/automation.h"
#include "platform/office_files.h"
#include <functional>

// Program starts and office automation on this desktop. There is no office
// program to drive here: each automation object builds its document in
// memory and, when the caller is done with it, writes it as a real Office
// Open XML file and opens it with the office suite the program map names, or
// with the desktop's default program for the file.
namespace platform {

// Runs a command (program and arguments); what the start came to.
using CommandStarter = std::function<Started(const QStringList& command)>;

// The Windows programs started by path: the file manager (on the folder given
// as its argument, a Windows path mapped by the file-system layer) and the
// mail program; others by the program map.
class DesktopPrograms final : public ProgramService {
public:
    explicit DesktopPrograms(CommandStarter start = {});
    void start(const QString& path, const QStringList& arguments, Show show) override;

private:
    CommandStarter start_;
};

class DesktopAutomation final : public AutomationService {
public:
    // folder: where the documents are written (made when missing); empty
    // when there is no place for them (no home folder), and then nothing is
    // written. start opens them, and the browser.
    explicit DesktopAutomation(QString folder, CommandStarter start = {});

    std::unique_ptr<WordBasic> createWordBasic() override;
    std::unique_ptr<Spreadsheet> createSpreadsheet() override;
    std::unique_ptr<PresentationProgram> createPresentationProgram() override;
    std::unique_ptr<Browser> createBrowser() override;

    QString folder() const { return folder_; }
    // Writes a package as stem plus the extension and opens it as a new,
    // untitled document made from it where the office suite offers that.
    // The files of earlier deliveries are removed first: the folder only
    // ever holds what the last press made. The text says what went wrong,
    // naming the program looked for and the file when it was written but
    // could not be opened; empty when all went well.
    // program is the Windows program whose stand-in opens it ("winword").
    QString deliver(const office::Package& package, const QString& stem, const QString& extension,
                    const QString& program);

private:
    // Removes the files earlier deliveries left, of this run or an earlier
    // one; the message for one it could not remove, empty when all went.
    QString clearEarlierFiles() const;
    QString folder_;
    CommandStarter start_;
};

} // namespace platform
