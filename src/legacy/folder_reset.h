#pragma once
#include "platform/services.h"
#include "shared/candidate_folder.h"
#include <QList>

// The reset of the older paper's working folders under its candidate folder
// "c:\exam\1501001", as loading its operation window does for the set chosen.
namespace legacy {

// Set n's entries (1..15) in table order: each top folder is deleted when it
// exists (without clearing read-only entries: a tree holding one is left
// whole), and a rebuilt one is made again, empty, with its subfolders. The
// reset stops at the first operation that fails and returns what it was; it
// never touches files in the candidate folder, folders the table does not
// name, or anything when the candidate folder is reached through a link or
// is itself a mount point. It holds the candidate folder's lock while it
// works, and does nothing while another program holds it (past the wait, or
// at all with SayAtOnce) or when the folder cannot be locked. Its folders
// are made in the folder the lock holds, never through a link put in its
// place, which stops the reset named.
QList<folders::FolderTrouble> resetFolders(platform::FileSystem& fs, int n,
                                           folders::WhenHeld whenHeld = folders::WhenHeld::Wait);

// What the window's load does with the folders of set n: makes sure the
// candidate folder exists and is the current directory, then resets the
// set's folders, never waiting for another program's reset. Trouble is said
// in one message; the load goes on after it.
void prepareFolders(int n);

} // namespace legacy
