#pragma once
// Refrigerant mass flow of a subcritical cycle, with or without economiser.
#include "cycle_state.h"

namespace refrigerant {

// The mass flow in kg/s of the cycle k for the refrigerating capacity. With the economiser (k.ECO_flag 1 to 9)
// k.Q0_kW becomes `kapazitaet` and the economiser values of k.Mitteldruck are written; without it the flow
// follows from k.Q0_kW and k.Kreis_Vorgabe.Unterk_K and nothing is written. A flow of 0, or one that cannot be
// computed, returns `ersatz`.
double Eco_Bilanz(Kreislauf& k, double ersatz, double kapazitaet);

// The subcooling (K) the economiser gives the liquid that goes on to the evaporator's expansion valve: half the
// lift, as the liquid enthalpies of k give it, less 8 K (below a lift of about 16 K less than 0: the method warms
// the liquid there); 5 K where the liquid's heat capacity gives no lift.
double Eco_Unterkuehlung(const Kreislauf& k);

}  // namespace refrigerant
