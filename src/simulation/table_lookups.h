#pragma once
// The calculation's evaluations of the refrigerant's tables. Each shows the refrigerant core's message and gives
// false when the refrigerant has no saturation table; the calculation then stops.

namespace simulation {

// The state points of a cycle between t0 and tc (°C) with the suction-gas temperature tSaug (°C); dtU is the
// caller's subcooling (K), which CO2 sets.
bool StatePointsAt(double t0, double tc, double tSaug, double& dtU);

// Looks p (bar) up by the dew-point pressure (mode 1) or the bubble-point pressure (mode 2) and gives the
// temperature T (°C) as the lower bracket row's temperature plus 5 K times the ratio r of p between the two rows
// (the rows lie 5 K apart). r is the ratio of the previous lookup when the two rows have the same pressure.
// Without a table r and T stay as they are.
bool SaturationTemperature(double p, int mode, double& r, double& T);

}  // namespace simulation
