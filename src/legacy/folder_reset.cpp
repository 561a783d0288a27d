#include "legacy/folder_reset.h"
#include "common/exam_constants.h"
#include "legacy/data/folder_resets.h"

namespace legacy {

using folders::FolderTrouble;

QList<FolderTrouble> resetFolders(platform::FileSystem& fs, int n, folders::WhenHeld whenHeld)
{
    // A missing candidate folder makes the first creation fail, and says so.
    return folders::resetCandidateFolder(fs, exam::legacyCandidateFolder(), folderResets(n), folders::kOlderPaperPolicy,
                                         whenHeld);
}

void prepareFolders(int n)
{
    platform::FileSystem& fs = *platform::services().fileSystem;
    QList<FolderTrouble> trouble;
    // The operation section's load makes the candidate folder; this window
    // may be loaded first, so it makes sure of it the same way.
    // The window waits for nothing while it loads: a folder another program
    // is resetting is said at once, and the window answers meanwhile.
    if (fs.usable() && folders::setUpCandidateFolder(fs, exam::legacyCandidateFolder(), trouble))
        trouble = resetFolders(fs, n, folders::WhenHeld::SayAtOnce);
    folders::reportFolderTrouble(fs, trouble);
}

} // namespace legacy
