#pragma once
// Compressor power and the heat of the discharge-gas superheat of one compressor.
#include "cycle_state.h"
#include "fluid.h"

namespace refrigerant {

// The compressor power in kW (also left in k.Kreis_Zustand.P_Verd_kW): the mass flow m (kg/s)
// times the enthalpy rise from the suction gas at tSaug (°C) to the discharge gas, compressed from
// p_saug to p_druck (bar). T0 and Tc are the evaporating and condensing temperatures in K, hDa_tc
// and hDa_t0 the vapour enthalpies there. Two passes: the first with a 5 kW compressor, the second
// with the size the first gave. Also sets k.Kreis_Zustand.Q_Enthitz_kW. Below 2 kW the power is
// raised by 5.5 % per kW. Transcritical CO2 takes the discharge enthalpy from the CO2 table.
// Runs right after Kreis_Punkte for the same operating point.
double Kreis_Leistung(const Fluid& fluid, Kreislauf& k, double p_saug, double p_druck, double T0, double Tc, double m,
                      double tSaug, double hDa_tc,
                      double hDa_t0);

}  // namespace refrigerant
