#pragma once
// What a kilogram of the refrigerant does in the evaporator of a cycle whose state points and mass flows are formed.
#include "refrigerant/cycle_state.h"

namespace simulation {

// The vapour leaving the evaporator, kJ/kg: saturated at the evaporating pressure, superheated by the evaporator's
// superheat.
double EvaporatorOutlet(const refrigerant::Kreislauf& k);

// The refrigerating effect of a kilogram of the main compressor's flow, kJ/kg: the vapour leaving the evaporator above
// the liquid entering the expansion valve, subcooled; for transcritical CO2 above the gas cooler's outlet, which the
// high-pressure valve expands (the flash gas of the intermediate pressure taken back by the compressors).
double RefrigeratingEffect(const refrigerant::Kreislauf& k);

}  // namespace simulation
