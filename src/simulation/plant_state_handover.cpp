/*
 * Hands the plant's settings and reference location between a plant record and the shared
 * refrigerant and climate state. Because Einstellungen_der_Anlage carries no pressure, KM receives
 * a gas-cooler pressure of 0.
 */
#include "plant_state_handover.h"

#include "climate/climate_state.h"
#include "refrigerant/refrigerant_state.h"

namespace simulation {

void Einstellungen_einsetzen(const Anlageneinstellungen& e) {
    refrigerant::Kaeltemittel_Zustand& km = refrigerant::KM;
    km.KaelteM_Name = e.KaelteM_Name;
    km.CO2_Transkrit = e.CO2_Transkrit;
    km.ParaL_flag = e.ParaL_flag;
    km.pGasK_bar = e.pGasK_bar;
    km.VerdTyp_Nr = e.VerdTyp_Nr;
    km.VerdBauart_Nr = e.VerdBauart_Nr;
    km.dtV_K = e.dtV_K;
}

Anlageneinstellungen Einstellungen_jetzt() {
    const refrigerant::Kaeltemittel_Zustand& km = refrigerant::KM;
    return {km.KaelteM_Name, km.CO2_Transkrit, km.ParaL_flag, km.pGasK_bar, km.VerdTyp_Nr, km.VerdBauart_Nr, km.dtV_K};
}

// The settings go in first, then country and city.
void Anlage_einsetzen(const plant::Anlage& a) {
    Einstellungen_einsetzen(Einstellungen_der_Anlage(a));
    climate::klima.Country_Name = a.Country_Name;
    climate::klima.City_Name = a.City_Name;
}

// Einstellungen_uebernehmen leaves the record's gas-cooler pressure untouched.
void Anlage_nachfuehren(plant::Anlage& a) {
    Einstellungen_uebernehmen(a, Einstellungen_jetzt());
    a.Country_Name = climate::klima.Country_Name;
    a.City_Name = climate::klima.City_Name;
}

}  // namespace simulation
