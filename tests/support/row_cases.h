#pragma once
// The cases every road into a plant must refuse alike, one set for each row of the field table that a user types or
// picks: for a number box a value just outside its row's range, letters, and a blank where its row refuses one; for
// a list that takes only its entries a text that is none of them (and a blank where its row refuses one). Each case
// names the German sample project of the data folder in which the calculation reads its field, and the condenser
// type to choose there first; the roads are typing with Enter, typing and a command, a project file and year_run.
#include <optional>
#include <string>
#include <vector>

#include "plant/field_table.h"
#include "plant/plant_lists.h"

namespace testing_rows {

struct Zeilenfall {
    const plant::Feld* feld;
    std::string text;
    std::string projekt;                              // a sample project of the data folder
    std::optional<plant::Kondensator> verfluessiger;  // the condenser type that makes the plant read the field

    std::string Name() const { return feld->deutsch; }  // the field's name, as most plants caption it in German
    // Whether a file that holds the text refuses it: a blank item of a field with a default for empty items takes
    // that default instead.
    bool Datei_lehnt_ab() const;
};

std::vector<Zeilenfall> Zeilenfaelle();

// The German text of a condenser type, with the language files of the current folder.
std::string Verfluessigertext(plant::Kondensator k);

// The bytes of a project file (a head line, then item 1 on the second line) with item n replaced by a text, and the
// condenser type of the case put in first; the texts are written in the files' code page.
std::string Projekt_fuer(const std::string& projekt, const Zeilenfall& fall, int n, const std::string& text);

// The reason a message gives for refusing the field's text: what follows the quoted text on the line that names
// both ("Name: "text" reason." on the form and from year_run, "(Name): "text" reason." from a file); nothing when
// no message names them.
std::optional<std::string> Grund(const std::vector<std::string>& meldungen, const std::string& feld,
                                 const std::string& text);

}  // namespace testing_rows
