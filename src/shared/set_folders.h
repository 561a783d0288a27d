#pragma once
#include "platform/services.h"
#include "shared/candidate_folder.h"
#include <QList>
#include <QString>
#include <functional>

namespace mockexam {
struct TaskSet;
}

// The folders of the twenty sets, as the bank windows of the mock exam and
// of the paperless paper prepare them when they load: the candidate folder
// "c:\wexam\15010001" and the chosen set's starting folders in it.
namespace folders {

// What a bank window of sets firstSet..lastSet does when it loads: makes sure
// the candidate folder exists and is the current directory, and, when the
// chosen set key is one of its sets, resets that set's starting folders and
// has `writeRows` write its rows, given the matched key. Folder trouble is
// reported in one message box naming the folders; the rest of the load goes
// on, so the exam still opens. Without a usable file system (no home folder)
// the folders are left out, said once in a run, and the rows still load.
// Returns whether the key belonged to this range.
using RowWriter = std::function<void(const QString& key)>;
bool loadSet(int firstSet, int lastSet, const RowWriter& writeRows);

// The reset of the set's starting folders in the candidate folder (which
// must be the current directory's real folder): resetCandidateFolder with
// the set's folder table, read-only entries cleared, and every folder that
// cannot be prepared named.
QList<FolderTrouble> resetSetFolders(platform::FileSystem& fs, const mockexam::TaskSet& set,
                                     WhenHeld whenHeld = WhenHeld::Wait);

} // namespace folders
