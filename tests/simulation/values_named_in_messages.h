#pragma once
// The values the German messages of a calculation name, read back as a user reads them, and typed as the user types
// them on the form.
#include <string>
#include <vector>

#include "plant/field_table.h"
#include "plant/plant_record.h"

namespace testing_named {

// A value a message names: the box and its text, and the winter control named with it, which is typed after it.
struct Genannter_Wert {
    plant::Ort box;
    std::string text;
    std::string winter;
};

// The values the messages name: the winter control of the start's refusal (after the value of another box, where it
// names one), the ends of a range or the bound of the evaporating temperature or the winter control in a refusal of
// the boxes, the value of the year's refusal with the condensing temperature named with it.
std::vector<Genannter_Wert> Genannte_Werte(const std::vector<std::string>& meldungen);

// The plant with the value typed into its box as the form takes it (the box's rule runs), then its winter control.
plant::Anlage Eingegeben(plant::Anlage a, const Genannter_Wert& wert);

// Whether a message names a file of the program ("TalvOpt.dat", "SubAct.dat").
bool Nennt_eine_Datei(const std::string& meldung);

}  // namespace testing_named
