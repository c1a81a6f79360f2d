#pragma once
// The plant input form lies in a later layer than the start form that opens it: the program plugs in how it is
// shown, and the start form calls that as the last step of its load and from the start screen.
#include <functional>

namespace shell {

// Shows the plant input form modally; returns when the form has unloaded itself or its load failed. Empty until
// the program plugs the form in.
extern std::function<void()> Projektdaten_zeigen;

}  // namespace shell
