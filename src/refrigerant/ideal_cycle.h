#pragma once
// The ideal (Carnot) cycle between an evaporating and a condensing temperature: the least power any compressor
// needs to lift a refrigerating capacity between them, and the highest efficiency any plant can reach there.
// For transcritical CO2 the gas-cooler outlet temperature stands for the condensing temperature: the heat leaves
// the gas at that temperature or above, so the bound holds all the more.
#include <cmath>

namespace refrigerant {

// The ideal efficiency T0 / (Tc - T0) of temperatures in K; 0 when there is no lift (Tc at or below T0) or the
// temperatures are no absolute temperatures, so that no efficiency is too high for them.
inline double IdealEfficiency(double T0_K, double Tc_K) {
    if (!(T0_K > 0) || !(Tc_K > T0_K) || !std::isfinite(Tc_K)) return 0;
    return T0_K / (Tc_K - T0_K);
}

// The ideal power (kW) of a refrigerating capacity Q0 (kW) between T0 and Tc (K); 0 without a lift.
inline double IdealPower(double Q0_kW, double T0_K, double Tc_K) {
    const double eer = IdealEfficiency(T0_K, Tc_K);
    if (eer == 0 || !(Q0_kW > 0) || !std::isfinite(Q0_kW)) return 0;
    return Q0_kW / eer;
}

}  // namespace refrigerant
