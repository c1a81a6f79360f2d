#pragma once
// A project file read as the input form reads it, without the form.
#include <optional>
#include <string>

#include "plant/plant_record.h"

namespace project {

// What follows the reading of a project file on its plant: its name and description from the head line, and the
// transcritical state from the refrigerant and Tc read.
void Projekt_uebernehmen(plant::Anlage& a);

// The plant of the project file `pfad`: the plant of the form's start (the working state in the current folder,
// a data folder, after the program's start has loaded its settings and texts there, with the rules the start
// applies, their design point calculated without a window) takes the project as the form's open command does.
// Every message goes through the message box handler in place. Nothing when the file could not be opened as a
// project of this program (a message has said why, where one is due).
std::optional<plant::Anlage> Projekt_lesen(const std::string& pfad);

}  // namespace project
