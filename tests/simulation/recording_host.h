#pragma once
// A calculation host that records the mouse pointer the calculation set.
#include "simulation/calculation_host.h"

#include <vector>

class RecordingHost : public simulation::CalculationHost {
public:
    void ShowHourglass(bool on) override { pointer.push_back(on); }

    std::vector<bool> pointer;  // every change of the mouse pointer, true for the hourglass
};
