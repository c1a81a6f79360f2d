/*
 * Reads a project's plant, then hands it to the simulation's location step before returning it.
 */
#include "project_inputs.h"

#include "project/project_reading.h"
#include "simulation/location_handover.h"

namespace year_run {

std::optional<plant::Anlage> Projekt_lesen(const std::string& pfad) {
    std::optional<plant::Anlage> anlage = project::Projekt_lesen(pfad);
    // Only a plant that was read is handed over; a failed read returns empty.
    if (anlage) simulation::Standort_einsetzen(*anlage);
    return anlage;
}

}  // namespace year_run
