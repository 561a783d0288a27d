#pragma once
#include <csignal>

namespace platform {

// The signals that end a program when nothing handles it: this program
// handles them to end its run as its own "退出" does, and the programs it
// starts get them back as any program has them. A POSIX list: the Windows
// build has none of them to handle.
inline constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

} // namespace platform
