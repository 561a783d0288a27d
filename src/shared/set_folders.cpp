#include "shared/set_folders.h"
#include "common/exam_constants.h"
#include "common/set_keys.h"
#include "mockexam/data/task_bank.h" // the sets' folder table: the mock exam's data, on floor 1
#include "platform/services.h"
#include "shared/selections.h"
#include <memory>

namespace folders {

QList<FolderTrouble> resetSetFolders(platform::FileSystem& fs, const mockexam::TaskSet& set, WhenHeld whenHeld)
{
    const QString candidate = exam::candidateFolder();
    platform::FileSystem::FolderLock lock;
    if (const std::optional<FolderTrouble> refused = claimForReset(fs, candidate, lock, whenHeld))
        return {*refused};
    QList<FolderTrouble> trouble;
    const QString base = candidate + QLatin1Char('\\');
    // A link found in the candidate folder's place (or on the way to it) is
    // named once, and nothing more is tried: every folder after it would
    // meet the same link.
    const auto linkFound = [&trouble] { return trouble.last().fault == platform::Fault::LinkInPlace; };
    for (const mockexam::FolderEntry& entry : set.folders) {
        if (entry.paths.isEmpty())
            continue;
        const QString top = base + entry.paths.first();
        if (!strictlyBelow(fs, exam::candidateFolder(), top)) {
            trouble.append({top, QStringLiteral("未删除"), platform::Fault::Outside});
            continue;
        }
        if (fs.folderExists(top) && !fs.deleteFolder(top, true)) {
            trouble.append({top, QStringLiteral("无法删除"), fs.lastFault(), fs.lastBlocker()});
            if (linkFound())
                break;
            continue;
        }
        if (!entry.recreate)
            continue;
        for (const QString& relative : entry.paths) {
            const QString folder = base + relative;
            if (!strictlyBelow(fs, exam::candidateFolder(), folder)) {
                trouble.append({folder, QStringLiteral("未创建"), platform::Fault::Outside});
                break;
            }
            // Made in the folder the lock holds, never through a link put
            // in its place.
            if (!fs.createFolderIn(lock, folder)) {
                // The folders beneath it cannot be made either.
                trouble.append({folder, QStringLiteral("无法创建"), fs.lastFault(), fs.lastBlocker()});
                break;
            }
        }
        if (!trouble.isEmpty() && linkFound())
            break;
    }
    return trouble;
}

bool loadSet(int firstSet, int lastSet, const RowWriter& writeRows)
{
    platform::FileSystem* fs = platform::services().fileSystem;
    const int n = sets::number(shared::selectedSetKey());
    const int chosen = n >= firstSet && n <= lastSet ? n : 0;
    const QString key = chosen ? sets::key(chosen) : QString();
    // The work holds the set it reads: it may still run on its thread when the
    // program ends and the set cache goes.
    const std::shared_ptr<const mockexam::TaskSet> set = chosen ? mockexam::findSet(key) : nullptr;

    // The candidate folder, then the set's starting folders.
    const auto work = [fs, set](WhenHeld whenHeld) {
        QList<FolderTrouble> trouble;
        const bool candidateReady = fs->usable() && setUpCandidateFolder(*fs, exam::candidateFolder(), trouble);
        if (set && candidateReady)
            trouble += resetSetFolders(*fs, *set, whenHeld);
        return trouble;
    };
    // Reported by the window that holds the set; a failed set-up for a key
    // that no window holds is reported by the last window only, so the same
    // trouble never comes up twice.
    const bool reports = chosen || (lastSet == sets::kCount && n == 0);
    const auto report = [fs, reports](const QList<FolderTrouble>& trouble) {
        if (reports)
            reportFolderTrouble(*fs, trouble);
    };
    const auto rows = [&writeRows, set, &key] {
        if (set)
            writeRows(key);
    };

    runFolderWork(work, report, rows);
    return chosen != 0;
}

} // namespace folders
