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
    return resetCandidateFolder(fs, exam::candidateFolder(), set.folders, kSetFoldersPolicy, whenHeld);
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
