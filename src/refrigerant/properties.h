#pragma once
// Vapour heat capacities, molar mass and compression exponent of the selected refrigerant from
// its built-in coefficient set.

namespace refrigerant {

// Evaluates the set of KM.KaelteM_Name (trimmed, in capitals) into KM.Stoffwerte: cpDa_t2 at
// T2_K, cpDa_Ueberh at KM.t0_K + Ueberh_K, cpDa_Saug at tSaug (°C), M_Mol; then, for every name,
// kappa_eff from the suction state. Tc_K is the condensing (gas-cooler outlet) temperature in K.
// A name without a set keeps the earlier heat capacities and only recomputes kappa_eff.
void KM_Stoffwerte(double Tc_K, double T2_K, double tSaug);

}  // namespace refrigerant
