#pragma once
// The check of a plant record read from a project file or the autosave, before its items go into the input form:
// an item its own row refuses on the form (simulation/input_check.h: no number, one written with the thousands
// separator, a value outside its row's range) or a use temperature that does not belong to the evaporating
// temperature is not taken: the field keeps what a reader gives an empty item. An item its refrigerant's table or
// another box refuses, or a number in a box only the year's energies read (a brine plant's pumps "0"), is taken as it
// stands, so that no field is left blank that only says it is empty. One message names the items and repeats what they hold, with the values that compute
// (refusal_values.h); the file is not changed. An empty item is no fault here: it is read as a blank box, and the
// calculation's start names a field it cannot do without, as on the form.
#include <optional>
#include <string>

#include "project/plant_record.h"

namespace project {

struct Satz_Pruefung {
    Anlagen_Daten satz;   // the record with every item refused emptied
    std::string meldung;  // empty when every item was taken
};

// Only the items the file holds are checked, read into the plant `vorher` as the form holds it; `pfad` is named in
// the message. The values a refusal names are searched as the calculation's start searches them.
Satz_Pruefung Satz_pruefen(const plant::Anlage& vorher, const Anlagen_Daten& gelesen, const std::string& pfad);

// Where a plant is kept: a project file the user saves, or the working state the program keeps for its next start
// when the user leaves it with O.K.
enum class Ablage { Projekt, Arbeitsstand };

// While a list the program read is not as shipped (simulation::Listen_Meldung, which the calculation refuses on), a
// plant is neither read from a file nor kept in one: its list entries are looked up in those lists and would come
// back as other entries or blank. The message that refuses reading (`lesen`) the project file `pfad` or the working
// state, or keeping the plant in one of them (`ablage`), naming each list and what restores it; none while every list
// read is as shipped.
std::optional<std::string> Listen_verweigern(Ablage ablage, bool lesen, const std::string& pfad = "");

// Before a save: the message refusing it while a list is not as shipped (Listen_verweigern), or naming each input of
// the plant that its file would hold but that this check would not take back when the file is opened ("1.200" in a
// German Q0), so that the plant is not kept to reopen with those boxes blank; for the working state also a blank
// price of electricity or CO2 factor, which the energy data file cannot keep blank (the calculation refuses both);
// none when every input comes back.
std::optional<std::string> Nicht_wieder_lesbar(const plant::Anlage& a, Ablage ablage = Ablage::Projekt);

}  // namespace project
