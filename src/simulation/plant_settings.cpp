/*
 * Copies the plant's settings between the record and Anlageneinstellungen, leaving the gas-cooler
 * pressure out.
 */
#include "plant_settings.h"

namespace simulation {

Anlageneinstellungen Einstellungen_der_Anlage(const plant::Anlage& a) {
    // The literal 0 fills pGasK_bar.
    return {a.KaelteM_Name, a.CO2_Transkrit, a.ParaL_flag, 0, a.VerdTyp_Nr, a.VerdBauart_Nr};
}

void Einstellungen_uebernehmen(plant::Anlage& a, const Anlageneinstellungen& e) {
    a.KaelteM_Name = e.KaelteM_Name;
    a.CO2_Transkrit = e.CO2_Transkrit;
    a.ParaL_flag = e.ParaL_flag;
    a.VerdTyp_Nr = e.VerdTyp_Nr;
    a.VerdBauart_Nr = e.VerdBauart_Nr;
}

}  // namespace simulation
