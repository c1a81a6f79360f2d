#include "design_point.h"

#include "co2_rules.h"
#include "plant/plant_lists.h"
#include "platform/runtime/msgbox.h"
#include "shell/language_texts.h"
#include "simulation/cycle_calculation.h"
#include "simulation/input_check.h"
#include "simulation/plant_record_inputs.h"
#include "simulation/simulation_state.h"

namespace rules {

bool Auslegungspunkt(plant::Anlage& a, std::int16_t modus, simulation::CalculationHost& host,
                     simulation::PointResults& ergebnis) {
    FollowCondensingTemperature(a);
    simulation::Anlage_einsetzen(a);
    const bool gerechnet = simulation::Kreis_Rech(modus, 1, 100, simulation::Eingaben_der_Anlage(a), ergebnis, host);
    simulation::Anlage_nachfuehren(a);
    Punkt_uebernehmen(a, ergebnis);
    return gerechnet;
}

void Punkt_uebernehmen(plant::Anlage& a, const simulation::PointResults& ergebnis) {
    if (ergebnis.kWstunden) a.kWstunden.text = *ergebnis.kWstunden;
    if (ergebnis.WinterRGart)
        a.WinterRGart = plant::Wahl_des_Textes(plant::Liste::Winterregelung, *ergebnis.WinterRGart, shell::texte);
}

bool Auslegungspunkt_still(plant::Anlage& a, simulation::CalculationHost& host, simulation::PointResults& ergebnis) {
    if (!simulation::Eingaben_pruefen(simulation::Eingaben_der_Anlage(a)).empty()) return false;
    struct Silent {
        rt::MsgBoxHandler vorher = rt::SetMsgBoxHandler(
            [](const rt::MsgBoxRequest& box) { return rt::DefaultAnswer(box.buttons); });
        ~Silent() { rt::SetMsgBoxHandler(std::move(vorher)); }
    } still;
    return Auslegungspunkt(a, 7, host, ergebnis);
}

double Letztes_Auslegungs_COP() { return simulation::sim.EER_Punkt; }

}  // namespace rules
