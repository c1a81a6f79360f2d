#pragma once
// The pressures of the design point that the protocol prints beside the evaporating and condensing temperature.
#include "checked_plant.h"
#include "plant_settings.h"

namespace simulation {

struct Auslegungsdruecke {
    double p0 = 0;  // evaporating pressure, bar absolute
    double pc = 0;  // condensing pressure (transcritical CO2: the gas-cooler pressure), bar absolute
};

// The state points of a cycle of its own at the plant's t0 and Tc, with the plant's settings `e` (transcritical
// state, compressor codes), at the gas-cooler pressure of its box. A refrigerant without its table gives both
// pressures 0.
Auslegungsdruecke Auslegungsdruecke_der_Anlage(const CheckedPlant& a, const Anlageneinstellungen& e);

}  // namespace simulation
