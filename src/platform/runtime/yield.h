#pragma once
// Yielding to pending window events from routines without windows (the original's DoEvents). The window
// layer installs the handler; without one, a yield does nothing, so such routines run headless in tests
// and tools.
#include <functional>

namespace rt {

using YieldHandler = std::function<void()>;

// Installs the handler that processes pending events; returns the previous one.
YieldHandler SetYieldHandler(YieldHandler handler);

// Handles pending window events through the installed handler.
void DoEvents();

}  // namespace rt
