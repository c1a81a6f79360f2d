#pragma once
// The calculation's inputs from a project file read as the input form reads it, without the form
// (project::Projekt_lesen).
#include <optional>
#include <string>

#include "simulation/plant_inputs.h"

namespace year_run {

// The inputs of the calculation from the project file `pfad`. The plant settings the calculation is keyed on
// (the refrigerant and its transcritical state, the parallel compression, the compressor codes, the reference
// location) are left in the program's state, where the calculation reads them. Nothing when the file could not be
// opened as a project of this program (a message has said why, where one is due).
std::optional<simulation::PlantInputs> Projekt_lesen(const std::string& pfad);

}  // namespace year_run
