#pragma once
// What the cycle calculation asks of the window that starts it. The input form implements it; tests and the
// year simulation supply their own.

namespace simulation {

class CalculationHost {
public:
    virtual ~CalculationHost() = default;
    // The window's mouse pointer: the hourglass while a calculation runs, the default afterwards.
    virtual void ShowHourglass(bool on) = 0;
};

}  // namespace simulation
