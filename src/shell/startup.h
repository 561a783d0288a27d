#pragma once

// Everything a run sets up before its first window, shared by the program, the
// preview tool and the start-up benchmark, so that they all measure and show
// the same thing. Needs the application object to exist.
namespace startup {
void prepareRun();
} // namespace startup
