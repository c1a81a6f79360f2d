#pragma once
// The plant of a project file read as the input form reads it, without the form (project::Projekt_lesen).
#include <optional>
#include <string>

#include "plant/plant_record.h"

namespace year_run {

// The plant of the project file `pfad`. Its reference location is left in the climate state, where the year
// reads it, as the input form leaves it. Nothing when the file could not be opened as a project of this program
// (a message has said why, where one is due).
std::optional<plant::Anlage> Projekt_lesen(const std::string& pfad);

}  // namespace year_run
