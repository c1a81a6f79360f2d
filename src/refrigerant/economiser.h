#pragma once
// Refrigerant mass flow of a subcritical cycle, with or without economiser.

namespace refrigerant {

// The mass flow in kg/s for the refrigerating capacity. With the economiser (KM.ECO_flag 1 to 9)
// KM.Q0_kW becomes `kapazitaet` and the economiser values of KM.Mitteldruck are written; without
// it the flow follows from KM.Q0_kW and KM.Kreis_Vorgabe.Unterk_K and nothing is written. A flow
// of 0, or one that cannot be computed, returns `ersatz`.
double Eco_Bilanz(double ersatz, double kapazitaet);

}  // namespace refrigerant
