#include "co2_gas_cooler.h"

#include <cmath>

namespace refrigerant {

std::optional<double> CO2_pGK_opt(double tc, double t0_K) {
    if (tc < 10 || tc > 55) return std::nullopt;
    const double t0 = t0_K - 273.15;
    // Optimum high pressure after Liao, Zhao and Jakobsen.
    const double p = tc * (2.778 - 0.0157 * t0) + 0.381 * t0 - 9.34;
    return std::floor(10 * (p + 0.05)) / 10;
}

}  // namespace refrigerant
