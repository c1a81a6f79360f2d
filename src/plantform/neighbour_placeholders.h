#pragma once
// TEMPORARY: the configuration rules and the calculation's program-wide values as the input form calls them, until
// their own folders bring them. Removed when they land.
#include <cstdint>

namespace plantform {
class Projektdaten;
}

namespace rules {

void Anwend_Anpass(plantform::Projektdaten& form, std::int16_t art);
void CO2_Anpass(plantform::Projektdaten& form, std::int16_t transk_da);
void Verd_Typ_Anpass(plantform::Projektdaten& form);
void energk_lesen(plantform::Projektdaten& form);
void energk_schreib(plantform::Projektdaten& form);
void SPEZBK_lesen(plantform::Projektdaten& form);
void SPEZBK_schreib(plantform::Projektdaten& form);
void Abtau_Freigabe(plantform::Projektdaten& form, double tn, double d);
void energk_Datei_schreiben(double preis, double co2);
extern double dT_Sole;

}  // namespace rules

namespace simulation {

struct Simulations_Zustand {
    double tcWinter_min = 0;
    std::int16_t Rech_done = 0;
    std::int16_t JahresSim_OK = 0;
    std::int16_t Abtau_Art = 0;
};
extern Simulations_Zustand sim;

}  // namespace simulation
