#pragma once
#include <functional>

// The paperless paper's candidate login window, where leaving the older
// paper's operation window leads when the mock mode reads "考试". The window
// reaches it only through this call, which the program wires to it.
namespace legacy {

void showCandidateLogin();

// Puts another way of showing it in place (tests record the call); an empty
// function puts the program's own back.
void setCandidateLogin(std::function<void()> show);

} // namespace legacy
