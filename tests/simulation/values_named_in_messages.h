#pragma once
// The values and condensers the messages of a calculation or of a project opened name, German or English, read back as
// a user reads them, and typed or picked as the user does on the form.
#include <string>
#include <utility>
#include <vector>

#include "plant/field_table.h"
#include "plant/plant_record.h"

namespace testing_named {

// A value a message names: the box and its text, and the values named beside it ("(mit Temperatur Verflüssigung
// Winterregelung 26 °C)"), which are typed after it.
struct Genannter_Wert {
    plant::Ort box;
    std::string text;
    std::vector<std::pair<plant::Ort, std::string>> dazu;
};

// The values the start's refusal of the winter control (after the values of other boxes, where it names some) and the
// year's refusal name, each first value with those named after it, which are typed after it.
std::vector<Genannter_Wert> Genannte_Werte(const std::vector<std::string>& meldungen);

// The values a refusal of the boxes names (the check of a command's, or the items of a project opened), line by line
// in the order it names them: for each line the value named, or the two ends of a range; lines that name none are
// left out.
std::vector<std::vector<Genannter_Wert>> Werte_der_Zeilen(const std::string& meldung);

// The plant with the value typed into its box as the form takes it (the box's rule runs), then the values named
// beside it.
plant::Anlage Eingegeben(plant::Anlage a, const Genannter_Wert& wert);

// The condensers of the list a message names for the plant to compute with, as the list shows them.
std::vector<std::string> Genannte_Verfluessiger(const std::string& meldung);

// Whether a message says the plant needs another refrigerant.
bool Braucht_ein_anderes_Kaeltemittel(const std::string& meldung);

// Whether a message names a file of the program ("TalvOpt.dat", "SubAct.dat").
bool Nennt_eine_Datei(const std::string& meldung);

}  // namespace testing_named
