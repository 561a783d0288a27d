#include "legacy/folder_reset.h"
#include "common/exam_constants.h"
#include "legacy/data/folder_resets.h"

namespace legacy {

using folders::FolderTrouble;

QList<FolderTrouble> resetFolders(platform::FileSystem& fs, int n, folders::WhenHeld whenHeld)
{
    const QString folder = exam::legacyCandidateFolder();
    const QString base = folder + QLatin1Char('\\');
    // A missing candidate folder makes the first creation fail, and says so.
    platform::FileSystem::FolderLock lock;
    if (const std::optional<FolderTrouble> refused = folders::claimForReset(fs, folder, lock, whenHeld))
        return {*refused};
    for (const FolderReset& entry : folderResets(n)) {
        // Test, delete and creation of one folder use the same path text.
        const QString top = base + entry.top;
        if (!folders::strictlyBelow(fs, folder, top))
            return {{top, QStringLiteral("未删除"), platform::Fault::Outside}};
        if (fs.folderExists(top) && !fs.deleteFolder(top, false))
            return {{top, QStringLiteral("无法删除"), fs.lastFault(), fs.lastBlocker()}};
        if (!entry.rebuilt)
            continue;
        QStringList made{entry.top};
        made += entry.subfolders;
        for (const QString& relative : std::as_const(made)) {
            const QString path = base + relative;
            if (!folders::strictlyBelow(fs, folder, path))
                return {{path, QStringLiteral("未创建"), platform::Fault::Outside}};
            // Made in the folder the lock holds, never through a link put
            // in its place.
            if (!fs.createFolderIn(lock, path))
                return {{path, QStringLiteral("无法创建"), fs.lastFault(), fs.lastBlocker()}};
        }
    }
    return {};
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
