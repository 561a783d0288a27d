#include "legacy/candidate_login.h"
#include "paper/form12_candidate_login.h"

namespace legacy {

namespace {

// The program's own: the timed paper's login, loaded afresh or as it was left.
void programLogin()
{
    forms::get<Form12>().Show();
}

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
