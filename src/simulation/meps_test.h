#pragma once
// The minimum efficiency (MEPS) of the funding guideline for the plant's temperature class and capacity,
// corrected for the evaporator fans, an indirect system, the condenser type and the use temperature, and the
// verdict on the seasonal ratio of the last run with its scale.
#include <optional>

#include "checked_plant.h"
#include "simulation_results.h"

namespace simulation {

// The plant's minimum in the temperature range the calculation took, rounded half up to 0.01; none where the
// class's formula gives none above 0: at a small capacity a - (Q_ref / Q0)^c falls to 0 and below, and a minimum of
// 0 or less judges nothing.
std::optional<double> Mindesteffizienz(const CheckedPlant& a, const plant::Wahl& Tempbereich);

// The verdict on the seasonal ratio of the last complete run (erg.Jahr), when it belongs to the inputs shown: whether
// it reaches the minimum, the verdict label and words, the scale's ticks, the minimum and the achieved value.
// Otherwise no verdict is shown and both values are 0. A plant without a minimum above 0 is refused for the test
// with a message naming its capacity and the smallest capacity from which the minimum is defined.
void MEPS_find(const CheckedPlant& a, const plant::Wahl& Tempbereich, SimulationResults& erg);

}  // namespace simulation
