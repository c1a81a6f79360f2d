#pragma once
// The ideal (Carnot) cycle between an evaporating and a condensing temperature: the highest efficiency any plant can
// reach there. For transcritical CO2 the gas-cooler outlet temperature stands for the condensing temperature: the
// heat leaves the gas at that temperature or above, so the bound holds all the more.
#include <cmath>

namespace refrigerant {

// The ideal efficiency T0 / (Tc - T0) of temperatures in K; 0 when there is no lift (Tc at or below T0) or the
// temperatures are no absolute temperatures, so that no efficiency is too high for them.
inline double IdealEfficiency(double T0_K, double Tc_K) {
    if (!(T0_K > 0) || !(Tc_K > T0_K) || !std::isfinite(Tc_K)) return 0;
    return T0_K / (Tc_K - T0_K);
}

}  // namespace refrigerant
