#pragma once
// Optimum gas-cooler pressure of a transcritical CO2 cycle.
#include <optional>

namespace refrigerant {

// The optimum gas-cooler pressure in bar for the gas-cooler outlet temperature tc (°C) and the
// evaporating temperature t0_K (K), rounded half up to 0.1 bar; no value when tc lies outside 10 to 55 °C
// (a caller that stores it takes 0).
std::optional<double> CO2_pGK_opt(double tc, double t0_K);

}  // namespace refrigerant
