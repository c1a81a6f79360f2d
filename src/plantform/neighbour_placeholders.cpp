// TEMPORARY: see neighbour_placeholders.h.
#include "neighbour_placeholders.h"

namespace rules {

// Each rule has an empty body, so the form's calls to it change nothing on the form.
void Anwend_Anpass(plantform::Projektdaten&, std::int16_t) {}
void CO2_Anpass(plantform::Projektdaten&, std::int16_t) {}
void Verd_Typ_Anpass(plantform::Projektdaten&) {}
void energk_lesen(plantform::Projektdaten&) {}
void energk_schreib(plantform::Projektdaten&) {}
void SPEZBK_lesen(plantform::Projektdaten&) {}
void SPEZBK_schreib(plantform::Projektdaten&) {}
void Abtau_Freigabe(plantform::Projektdaten&, double, double) {}
void energk_Datei_schreiben(double, double) {}
// These values start at zero, as do all four fields of sim, and nothing here changes them.
double dT_Sole = 0;

}  // namespace rules

namespace simulation {

Simulations_Zustand sim;

}  // namespace simulation
