#pragma once
// State points of a single-stage cycle of the selected refrigerant.

namespace refrigerant {

// Computes, for the evaporating temperature t0 and the condensing (CO2 above the critical point:
// gas-cooler outlet) temperature tc in °C and the suction-gas temperature tSaug in °C, the
// temperatures in K, KM.Satt_t0, KM.Satt_tc, KM.Stoffwerte and, for transcritical CO2, KM.h_t2.
// Blends are corrected for their glide: p0 moves towards the bubble-point pressure, pc lies
// midway between the dew-point and the bubble-point pressure at tc, and hFl_tc and hDa_tc are
// taken at the bubble point and at the dew point of that pc.
// For CO2 the subcooling dtU becomes 0 K (transcritical) or 3 K (subcritical); other
// refrigerants leave it alone.
// Returns false and computes nothing when the refrigerant's saturation table is missing or empty
// (KM.Fehlende_Tabelle names it); the caller then stops its calculation with
// Stofftabelle_fehlt_melden().
bool Kreis_Punkte(double t0, double tc, double tSaug, double& dtU);

}  // namespace refrigerant
