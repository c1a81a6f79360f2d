#pragma once
// A project file read as the input form reads it, without the form: the plant of the form's start (the working
// state in the current folder, a data folder, after the program's start has loaded its settings and texts there,
// and the rules the start applies to it) takes the project, the transcritical state follows its refrigerant and
// Tc, and the calculation's inputs are taken from the plant. Every message goes through the message box handler
// in place.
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
