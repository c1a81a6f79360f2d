#include "project_inputs.h"

#include "project/project_reading.h"
#include "simulation/plant_record_inputs.h"

namespace year_run {

std::optional<simulation::PlantInputs> Projekt_lesen(const std::string& pfad) {
    const std::optional<plant::Anlage> anlage = project::Projekt_lesen(pfad);
    if (!anlage) return std::nullopt;
    simulation::Anlage_einsetzen(*anlage);
    return simulation::Eingaben_der_Anlage(*anlage);
}

}  // namespace year_run
