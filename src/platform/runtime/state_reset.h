#pragma once
// Program-wide values register how they go back to their start values, so that a test resets all of them with
// one call, whichever libraries the test program links. The window layer's own state and the file helpers'
// (which a temporary test folder sets and gives back) are not among them.
#include <functional>

namespace rt {

// Registers the reset of one program-wide value; returns true, so that the value's file can register it while
// the program starts:  [[maybe_unused]] const bool registriert = rt::ResetsToDefault(prog);
bool RegisterReset(std::function<void()> reset);

// Registers the reset of a value whose start value is its type's default.
template <class T>
bool ResetsToDefault(T& state) {
    return RegisterReset([&state] { state = T{}; });
}

// Brings every registered program-wide value back to its start value.
void ResetProgramState();

}  // namespace rt
