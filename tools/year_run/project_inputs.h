#pragma once
// A project file read as the input form reads it: the form is loaded in the current folder (a data folder, after
// the program's start has loaded its settings and texts there) without being shown, the project is opened in it
// with the configuration rules acting on its fields, and the calculation's inputs are taken from the form. The
// toolkit's application object must exist; every message the form shows goes through the modal hook or the
// message box handler in place.
#include <optional>
#include <string>

#include "simulation/plant_inputs.h"

namespace year_run {

// The inputs of the calculation from the project file `pfad`. The values the rules keep beside the form (the
// refrigerant selected and its transcritical state, the parallel compression, the compressor construction, the
// country of the reference location) are left in the program's state, where the calculation reads them. Nothing
// when the form could not be loaded or the file could not be opened as a project of this program (the form has
// said why, where it says it).
std::optional<simulation::PlantInputs> Projekt_lesen(const std::string& pfad);

}  // namespace year_run
