#pragma once
// The check of a plant record read from a project file or the autosave, before its items go into the input form:
// an item that holds no number where the calculation reads a number, or a value outside the range it can compute
// (the checks of the calculation's start, simulation/input_check.h), is not taken. The field keeps the default a
// reader gives an empty item, one message names the items and repeats what they hold; the file is not changed.
// An empty item is no fault here: it leaves its field at the default, and the calculation's start names a field
// it cannot do without.
#include <string>

#include "project/plant_record.h"

namespace project {

struct Satz_Pruefung {
    Anlagen_Daten satz;   // the record with every item refused emptied
    std::string meldung;  // empty when every item was taken
};

// Only the items the file holds are checked; `pfad` is named in the message.
Satz_Pruefung Satz_pruefen(const Anlagen_Daten& gelesen, const std::string& pfad);

}  // namespace project
