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
// set's folders, never waiting for another program's reset. The work runs on
// the worker thread of the folder work (folders::runFolderWork) and this
// returns at once, so that the window is shown and answers meanwhile. Trouble
// is said in one message on the windows' thread once the work is done: as
// soon as the event loop sees it done, or earlier when the program next uses
// a desktop service, or when folders::finishFolderWork is called. The
// window's presses wait for it, in the order last made, without freezing the
// window (folders::afterFolderWork). The program's end waits for it.
void prepareFolders(int n);

} // namespace legacy
