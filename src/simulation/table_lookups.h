#pragma once
// The calculation's evaluations of the refrigerant's tables. Each shows the refrigerant core's message (once per
// calculation, as the cycle k records) and gives false when the refrigerant has no saturation table; the
// calculation then stops.
#include <optional>

#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"
#include "refrigerant/saturation_table.h"

namespace simulation {

// The state points of the cycle k between t0 and tc (°C) with the suction-gas temperature tSaug (°C); dtU is the
// caller's subcooling (K), which CO2 sets.
bool StatePointsAt(const refrigerant::Fluid& fluid, refrigerant::Kreislauf& k, double t0, double tc, double tSaug,
                   double& dtU);

// Looks p (bar) up by the dew-point pressure (mode 1) or the bubble-point pressure (mode 2) and gives the
// temperature T (°C) as the lower bracket row's temperature plus 5 K times the ratio r of p between the two rows
// (the rows lie 5 K apart), and the bracket rows. r stays as it was when the two rows have the same pressure.
// Without a table r and T stay as they are and there are no rows.
std::optional<refrigerant::Satt_Klammer> SaturationTemperature(const refrigerant::Fluid& fluid,
                                                               refrigerant::Kreislauf& k, double p, int mode,
                                                               double& r, double& T);

// The refrigerant core's message for the fluid's missing table; false.
bool TableMissing(const refrigerant::Fluid& fluid, refrigerant::Kreislauf& k);

}  // namespace simulation
