/*
 * Loads the plant as the form's start does, then opens the project on it. Only after that are the
 * head line's name and description copied in and the CO2 state adjusted.
 */
#include "project_reading.h"

#include "plant_start.h"
#include "project_files.h"
#include "project_state.h"
#include "rules/co2_rules.h"
#include "rules/headless_rules.h"

namespace project {

void Projekt_uebernehmen(plant::Anlage& a) {
    a.ProjektNam = projekt.Proj_Name;
    a.ProBeschr = projekt.Proj_Beschr;
    rules::CO2_Anpass(a, 1);
}

std::optional<plant::Anlage> Projekt_lesen(const std::string& pfad) {
    rules::RegelnOhneFenster regeln;
    plant::Anlage a;
    Arbeitsstand_laden(a, regeln);
    if (!Proj_oeffnen(a, pfad)) return std::nullopt;
    Projekt_uebernehmen(a);
    return a;
}

}  // namespace project
