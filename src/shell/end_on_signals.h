#pragma once

namespace startup {

// SIGTERM, SIGHUP and SIGINT end the run as its own "退出" does
// (forms::endProgram): every window is unloaded and the event loop left, and
// a reset that has begun is finished before the process ends (the program's
// end waits for the folder work). The signal only wakes the event loop, which
// ends the run; a signal this process was started ignoring (SIGHUP under
// nohup, say) stays ignored. Needs the application object.
void endRunOnSignals();

} // namespace startup
