#include "refrigerating_effect.h"

#include "refrigerant/economiser.h"

namespace simulation {

double EvaporatorOutlet(const refrigerant::Kreislauf& k) {
    return k.Satt_t0.hDa_t0 + k.Stoffwerte.cpDa_Ueberh * k.Kreis_Vorgabe.Ueberh_K;
}

double RefrigeratingEffect(const refrigerant::Kreislauf& k) {
    // Above the critical point the CO2 table gives the gas cooler's outlet as liquid and vapour alike; the liquid's
    // enthalpy is then the intermediate pressure's, which feeds the evaporator.
    if (k.CO2_Transkrit == 1) return EvaporatorOutlet(k) - k.Satt_tc.hDa_tc;
    return EvaporatorOutlet(k) - (k.Satt_tc.hFl_tc - k.Stoffwerte.cpFl * k.Kreis_Vorgabe.Unterk_K);
}

double ExpansionInlet(const refrigerant::Kreislauf& k) {
    const bool economiser = k.CO2_Transkrit != 1 && k.ECO_flag >= 1 && k.ECO_flag <= 9;
    const double unterkuehlung = economiser ? refrigerant::Eco_Unterkuehlung(k) : k.Kreis_Vorgabe.Unterk_K;
    return k.Satt_tc.hFl_tc - k.Stoffwerte.cpFl * unterkuehlung;
}

double Evaporated(const refrigerant::Kreislauf& k) { return k.Satt_t0.hDa_t0 - ExpansionInlet(k); }

}  // namespace simulation
