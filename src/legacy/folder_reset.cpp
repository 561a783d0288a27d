#include "legacy/folder_reset.h"
#include "common/exam_constants.h"
#include "common/proof.h"
#include "legacy/data/folder_resets.h"

namespace legacy {

using folders::FolderTrouble;

namespace {

QList<FolderTrouble> resetEntries(platform::FileSystem& fs, const QList<folders::FolderEntry>& entries,
                                  folders::WhenHeld whenHeld)
{
    // A missing candidate folder is said in one line, and nothing is tried.
    return folders::resetCandidateFolder(fs, exam::legacyCandidateFolder(), entries, folders::kOlderPaperPolicy,
                                         whenHeld);
}

} // namespace

QList<FolderTrouble> resetFolders(platform::FileSystem& fs, int n, folders::WhenHeld whenHeld)
{
    return resetEntries(fs, folderResets(n), whenHeld);
}

void prepareFolders(int n)
{
    platform::FileSystem* fs = platform::services().fileSystem;
    // The work holds its own copy of the set's table and nothing of the
    // window: it may still run when the window is gone, or the program ends.
    const QList<folders::FolderEntry> entries = folderResets(n);
    // The operation section's load makes the candidate folder; this window
    // may be loaded first, so it makes sure of it the same way.
    // It waits for no other program's reset even on the worker: a press of
    // the open button, like any message, waits for this work to be done, and
    // would wait with it; a folder another program is resetting is said at
    // once instead.
    const auto work = [fs, entries](folders::WhenHeld) {
        // The proof point of the reset's own work, on the worker, not of its queuing here.
        TRAINER_PROOF_POINT();
        QList<FolderTrouble> trouble;
        if (fs->usable() && folders::setUpCandidateFolder(*fs, exam::legacyCandidateFolder(), trouble))
            trouble = resetEntries(*fs, entries, folders::WhenHeld::SayAtOnce);
        return trouble;
    };
    const auto report = [fs](const QList<FolderTrouble>& trouble) { folders::reportFolderTrouble(*fs, trouble); };
    // The rest of the load (the rows) runs after this returns, meanwhile.
    folders::FolderWorkInBackground background;
    folders::runFolderWork(work, report, [] {});
}

} // namespace legacy
