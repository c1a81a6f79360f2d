#pragma once
// Vapour heat capacities, molar mass and compression exponent of a refrigerant from its built-in coefficient set.
#include "cycle_state.h"
#include "fluid.h"

namespace refrigerant {

// Evaluates the fluid's coefficient set (Stofffakten::Waermekapazitaet) into k.Stoffwerte: cpDa_t2 at T2_K, cpDa_Ueberh at
// k.Kreis_Zustand.t0_K + k.Kreis_Vorgabe.Ueberh_K, cpDa_Saug at tSaug (°C), M_Mol; then, for every name,
// kappa_eff from the suction state. Tc_K is the condensing (gas-cooler outlet) temperature in K; CO2 also reads
// k.Satt_t0.pc. A fluid without a set (a name the registry does not know) keeps the cycle's earlier heat
// capacities and only recomputes kappa_eff.
void KM_Stoffwerte(const Fluid& fluid, Kreislauf& k, double Tc_K, double T2_K, double tSaug);

}  // namespace refrigerant
