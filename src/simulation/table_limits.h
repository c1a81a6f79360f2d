#pragma once
// Whether an operating point lies within the refrigerant's tables. Far outside them the state points extrapolate
// into figures no plant can have, so the calculation stops there with a message instead.
#include <string>

#include "refrigerant/cycle_state.h"
#include "refrigerant/fluid.h"

namespace simulation {

// True when the evaporating temperature t0 and the condensing temperature tc (°C) lie within the first and the
// last row of the fluid's saturation table and, for CO2 above 30 °C, the cycle's gas-cooler pressure k.pGasK_bar
// within the transcritical table. Otherwise shows a message that names the value (with the digits that show it
// beyond the range), the refrigerant as the form's list shows it (KaelteM) and the table's range, or the refrigerant
// core's message when the refrigerant has no table, once per calculation (as the cycle records), and gives false.
// The state points themselves look a few kelvin past the point (up to tc + 1 K), which stays as it is.
bool WithinTables(const refrigerant::Fluid& fluid, const std::string& KaelteM, refrigerant::Kreislauf& k, double t0,
                  double tc);

}  // namespace simulation
