#pragma once

// Everything a run sets up before its first window, shared by the program, the
// preview tool and the start-up benchmark, so that they all measure and show
// the same thing. Needs the application object to exist.
namespace startup {
void prepareRun();

// The whole run of the program, as main() makes it: the application, the run
// prepared, the main menu shown and the event loop until the run ends. The
// start-up benchmark runs this same function, so that what it times is the
// program's own start.
int run(int& argc, char** argv);
} // namespace startup
