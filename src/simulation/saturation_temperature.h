#pragma once
// The saturation temperature at a pressure, from the selected refrigerant's table.

namespace simulation {

// Looks p (bar) up by the dew-point pressure (mode 1) or the bubble-point pressure (mode 2) and gives the
// temperature T (°C) as the lower bracket row's temperature plus 5 K times the ratio r of p between the two rows
// (the rows lie 5 K apart). r is the ratio of the previous lookup when the two rows have the same pressure.
// False, leaving r and T alone, when the refrigerant has no table.
bool SaturationTemperature(double p, int mode, double& r, double& T);

}  // namespace simulation
