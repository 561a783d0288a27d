#pragma once
#include "platform/services.h"
#include "shared/candidate_folder.h"
#include <QList>

// The reset of the older paper's working folders under its candidate folder
// "c:\exam\1501001", as loading its operation window does for the set chosen.
namespace legacy {

// Set n's entries (1..15) in table order, reset by the one reset of the
// candidate folders (folders::resetCandidateFolder) under the older paper's
// policy: a read-only entry keeps its folder whole, and the reset stops at
// the first folder it cannot prepare and returns what it was.
QList<folders::FolderTrouble> resetFolders(platform::FileSystem& fs, int n,
                                           folders::WhenHeld whenHeld = folders::WhenHeld::Wait);

// What the window's load does with the folders of set n: makes sure the
// candidate folder exists and is the current directory, then resets the
// set's folders, never waiting for another program's reset. Trouble is said
// in one message; the load goes on after it.
void prepareFolders(int n);

} // namespace legacy
