#include "legacy/paper_windows.h"

namespace legacy {

namespace {

// The program's own: the time bar, the after-hand-in dialog and the login
// window are not part of this edition's paper yet, so there is nothing to
// stop or show.
PaperWindows programWindows()
{
    return {[] {}, [] {}, [] {}};
}

PaperWindows& current()
{
    static PaperWindows windows = programWindows();
    return windows;
}

} // namespace

void stopTimeBar()
{
    current().stopTimeBar();
}

void showAfterHandInDialog()
{
    current().showAfterHandInDialog();
}

void showCandidateLogin()
{
    current().showCandidateLogin();
}

void setPaperWindows(PaperWindows windows)
{
    const PaperWindows own = programWindows();
    current() = {windows.stopTimeBar ? windows.stopTimeBar : own.stopTimeBar,
                 windows.showAfterHandInDialog ? windows.showAfterHandInDialog : own.showAfterHandInDialog,
                 windows.showCandidateLogin ? windows.showCandidateLogin : own.showCandidateLogin};
}

void resetPaperWindows()
{
    current() = programWindows();
}

} // namespace legacy
