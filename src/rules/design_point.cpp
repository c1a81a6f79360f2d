#include "design_point.h"

#include "co2_rules.h"
#include "plant/plant_lists.h"
#include "platform/runtime/msgbox.h"
#include "shell/language_texts.h"
#include "simulation/cycle_calculation.h"
#include "simulation/input_check.h"
#include "simulation/plant_settings.h"

namespace rules {

bool Auslegungspunkt(plant::Anlage& a, std::int16_t modus, bool winter, simulation::Umfang umfang,
                     simulation::Energiedaten& energie, refrigerant::Kreislauf& kreis,
                     simulation::CalculationHost& host, simulation::Punktergebnis& ergebnis) {
    FollowCondensingTemperature(a);
    // The plant as the CO2 state leaves it.
    const std::optional<simulation::CheckedPlant> geprueft = simulation::CheckPlant(a, umfang);
    if (!geprueft) return false;
    simulation::Punktvorgabe vorgabe;
    vorgabe.Winter = winter;
    const bool gerechnet = simulation::Kreis_Rech(modus, vorgabe, *geprueft, energie, kreis, ergebnis, host);
    simulation::Einstellungen_uebernehmen(a, ergebnis.Einstellungen);
    Punkt_uebernehmen(a, ergebnis.Felder);
    return gerechnet;
}

void Punkt_uebernehmen(plant::Anlage& a, const simulation::PointResults& ergebnis) {
    if (ergebnis.kWstunden) a.kWstunden.text = *ergebnis.kWstunden;
    if (ergebnis.WinterRGart)
        a.WinterRGart = plant::Wahl_des_Textes(plant::Liste::Winterregelung, *ergebnis.WinterRGart, shell::texte);
}

bool Auslegungspunkt_still(plant::Anlage& a, simulation::Energiedaten& energie, simulation::CalculationHost& host,
                           simulation::Punktergebnis& ergebnis) {
    // A plant the check refuses is left as it is, before the CO2 state follows Tc.
    if (!simulation::CheckPlant(a, simulation::Umfang::Regel)) return false;
    const rt::UnshownMessages still;
    refrigerant::Kreislauf kreis;
    return Auslegungspunkt(a, 7, false, simulation::Umfang::Regel, energie, kreis, host, ergebnis);
}

}  // namespace rules
