#pragma once
// State points of a single-stage cycle.
#include "cycle_state.h"
#include "fluid.h"

namespace refrigerant {

// Computes into the cycle k, for the evaporating temperature t0 and the condensing (CO2 above the critical point:
// gas-cooler outlet) temperature tc in °C and the suction-gas temperature tSaug in °C, of the fluid: the
// temperatures in K, Satt_t0, Satt_tc, Stoffwerte and, for transcritical CO2, h_t2. Reads the superheat of
// k.Kreis_Vorgabe, the compressor codes and, for transcritical CO2, the gas-cooler pressure k.pGasK_bar the caller
// gives.
// Blends are corrected for their glide: p0 moves towards the bubble-point pressure, pc lies
// midway between the dew-point and the bubble-point pressure at tc, and hFl_tc and hDa_tc are
// taken at the bubble point and at the dew point of that pc.
// For CO2 the subcooling dtU becomes 0 K (transcritical) or 3 K (subcritical); other
// refrigerants leave it alone.
// Returns false and computes nothing when the fluid has no saturation table; the caller then stops its
// calculation with its message (simulation::Stofftabelle_fehlt_melden).
bool Kreis_Punkte(const Fluid& fluid, Kreislauf& k, double t0, double tc, double tSaug, double& dtU);

}  // namespace refrigerant
