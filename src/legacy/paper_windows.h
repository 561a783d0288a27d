#pragma once
#include <functional>

// The paperless paper's windows that the legacy operation window hands the
// candidate over to on hand-in and exit: its time bar, its after-hand-in
// dialog and its candidate login window. The legacy window reaches them only
// through these calls, which the program wires to those windows.
namespace legacy {

// Stops the paper's time bar: unloads it when it is loaded and never loads
// it, so no hidden clock runs on over the review.
void stopTimeBar();
// Shows the after-hand-in dialog.
void showAfterHandInDialog();
// Shows the candidate login window.
void showCandidateLogin();

struct PaperWindows {
    std::function<void()> stopTimeBar;
    std::function<void()> showAfterHandInDialog;
    std::function<void()> showCandidateLogin;
};
// Puts other calls in place (tests record them); an empty member keeps the
// program's own. resetPaperWindows puts the program's own back.
void setPaperWindows(PaperWindows windows);
void resetPaperWindows();

} // namespace legacy
