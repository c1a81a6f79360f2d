#pragma once
// The plant record and the input form: the items taken from the form, and the items put back into it with the
// defaults of the items a file leaves empty or does not hold.
#include "project/plant_record.h"
#include "shell/language_texts.h"

namespace plantform {
class Projektdaten;
}

namespace project {

// The record of the plant on the form: all kSatz_Items items.
Anlagen_Daten Satz_vom_Formular(const plantform::Projektdaten& form);

// Puts the record into the form item after item in file order; the rules bound to the fields run as their items
// arrive and see the items read so far. What a rule of a later item changed in an earlier one is then put back,
// so the form ends with what the record holds.
void Satz_ins_Formular(plantform::Projektdaten& form, const Anlagen_Daten& satz);

// Puts back the temperature range, the evaporator temperature difference, the evaporating and the use temperature
// that the record holds, after the form's own rules set the range defaults. A use temperature missing from an
// older record follows from the evaporating temperature as the record holds it.
void Temperaturen_aus_Satz(plantform::Projektdaten& form, const Anlagen_Daten& satz);

// The plant type a record without one shows: the profile over the whole year, which is no plant type of the list.
std::string Rechart_Vorgabe(const shell::Caption_Texte& t);

// The defrost options by code: 0 electric, 1 hot gas, 2 cold gas, 3 off-cycle air, 4 warm brine, 5 none.
// Switches the option of the code on; any other code changes nothing.
void Abtauung_waehlen(plantform::Projektdaten& form, int code);
// The code of the option that is on (0 when none is).
int Abtauung_Code(const plantform::Projektdaten& form);

}  // namespace project
