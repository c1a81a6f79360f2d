#include "design_point.h"

#include <optional>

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

namespace {

// The efficiency of the plant's hour at full load and the design condensing temperature, as the year runs it: with
// the run's evaporator difference, the CO2 regime of that temperature and the hour's hold. The plant, its settings
// and the energy data stay as they are.
std::optional<double> Volllaststunde(const simulation::CheckedPlant& a, const simulation::Energiedaten& energie,
                                     simulation::CalculationHost& host) {
    simulation::Punktvorgabe vorgabe;
    vorgabe.dtV_K = a.DT_v_combo.value() * a.Fluid->Fakten.Verdampfer_Faktor;
    simulation::Energiedaten e = energie;
    refrigerant::Kreislauf kreis;
    simulation::Punktergebnis stunde;
    if (!simulation::Kreis_Rech(3, vorgabe, a, e, kreis, stunde, host)) return std::nullopt;
    return stunde.Werte.EER_Punkt;
}

}  // namespace

bool Auslegungspunkt_still(plant::Anlage& a, simulation::Energiedaten& energie, simulation::CalculationHost& host,
                           simulation::Punktergebnis& ergebnis) {
    // A plant the check refuses is left as it is, before the CO2 state follows Tc.
    if (!simulation::CheckPlant(a, simulation::Umfang::Regel)) return false;
    const rt::UnshownMessages still;
    refrigerant::Kreislauf kreis;
    if (Auslegungspunkt(a, 7, false, simulation::Umfang::Regel, energie, kreis, host, ergebnis)) return true;
    // Where the method gives the design point no result, the year may still run the plant: its full-load hour at
    // the design condensing temperature gives the efficiency then.
    const std::optional<simulation::CheckedPlant> geprueft = simulation::CheckPlant(a, simulation::Umfang::Regel);
    const std::optional<double> EER = geprueft ? Volllaststunde(*geprueft, energie, host) : std::nullopt;
    if (!EER) return false;
    ergebnis.Werte.EER_Punkt = *EER;
    return true;
}

}  // namespace rules
