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

// The enthalpy entering the evaporator's expansion valve, kJ/kg: the liquid, subcooled (with the economiser by the
// economiser's subcooling); for transcritical CO2 the liquid of the intermediate pressure or, where no flash gas forms,
// the gas cooler's outlet, which then expands directly into the evaporator.
double ExpansionInlet(const refrigerant::Kreislauf& k);

// What evaporates of a kilogram, kJ/kg: the saturated vapour at the evaporating pressure above the enthalpy entering
// the expansion. Only where it lies above 0 does any refrigerant evaporate; the superheat alone refrigerates nothing.
double Evaporated(const refrigerant::Kreislauf& k);

}  // namespace simulation
