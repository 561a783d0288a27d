#pragma once
#include "platform/services.h"

// What the desktop services do in the way of the system they are built for.
// Each is defined once for this system, in the platform folder, and once for
// Windows, under windows/, which only a Windows build compiles (with the
// shell's open and the file manager's window of desktop.h).
namespace platform {

// Starts the command (program and arguments), its program found at
// executable, detached: whether it started.
bool startProgram(const QString& executable, const QStringList& command);

// The programs a message names as looked for where nothing was found to
// start a Windows program.
QStringList programsLookedFor(const QString& windowsName);

// The file system of the practice folders, in the per-user data folder; an
// unusable one where there is no place for it.
FileSystem realFileSystem();

// The per-user cache folder of the program; empty where there is none.
QString realCacheRoot();

} // namespace platform
