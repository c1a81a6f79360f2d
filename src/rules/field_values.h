#pragma once
// What the rules share: the CO2 test and the temperature of a winter-control text.
#include "simulation/year_inputs.h"

namespace rules {

// Whether the plant's refrigerant (KM.KaelteM_Name) is CO2: "CO2" or "R744", trimmed and in capitals.
bool IsCO2();

using simulation::Winter_Temperatur;

}  // namespace rules
