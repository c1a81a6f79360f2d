#include "project_inputs.h"

#include "plant/plant_record.h"
#include "plantform/headless_rules.h"
#include "plantform/plant_start.h"
#include "project/project_files.h"
#include "project/project_state.h"
#include "rules/co2_rules.h"
#include "simulation/plant_record_inputs.h"

namespace year_run {

std::optional<simulation::PlantInputs> Projekt_lesen(const std::string& pfad) {
    plantform::RegelnOhneFenster regeln;
    plant::Anlage anlage;
    plantform::Arbeitsstand_laden(anlage, regeln);
    if (!project::Proj_oeffnen(anlage, pfad)) return std::nullopt;
    anlage.ProjektNam = project::projekt.Proj_Name;
    anlage.ProBeschr = project::projekt.Proj_Beschr;
    rules::CO2_Anpass(anlage, 1);
    simulation::Anlage_einsetzen(anlage);
    return simulation::Eingaben_der_Anlage(anlage);
}

}  // namespace year_run
