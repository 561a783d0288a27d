#include "legacy/candidate_login.h"

namespace legacy {

namespace {

// The program's own: the login window is not part of this edition's paper
// yet, so there is nothing to show.
void programLogin() {}

std::function<void()>& current()
{
    static std::function<void()> show = programLogin;
    return show;
}

} // namespace

void showCandidateLogin()
{
    current()();
}

void setCandidateLogin(std::function<void()> show)
{
    current() = show ? std::move(show) : std::function<void()>(programLogin);
}

} // namespace legacy
