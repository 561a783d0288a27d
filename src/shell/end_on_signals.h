#pragma once

namespace startup {

// SIGTERM, SIGHUP and SIGINT end the run as its own "退出" does
// (forms::endProgram): every window is unloaded and the event loop left, and
// a reset that has begun is finished before the process ends (the program's
// end waits for the folder work). The signal only wakes the event loop, which
// ends the run; a signal this process was started ignoring (SIGHUP under
// nohup, say) stays ignored. Needs the application object.
void endRunOnSignals();

// Runs the application's event loop until the run ends, and returns what the
// program returns. A signal that came before the loop began (while a message
// of the start showed, in that message's own loop, where leaving the
// application's loop does nothing) closed the message and ends the run as
// the loop begins: the loop runs only to end as it always does.
int runToTheEnd();

} // namespace startup
