#pragma once
// The input form in a copy of the shipped data folder: a plant of realistic inputs for every item of the record,
// the record in a form that compares across a round trip, and a start of the program as a user starts it.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "inputform/projektdaten.h"
#include "modal_recorder.h"
#include "program_start.h"
#include "project/plant_record.h"
#include "temp_folder.h"

namespace project_test {

using testing_program::Neu_beginnen;

// An air-cooled propane plant for commercial refrigeration with every item of the record filled: texts with
// umlauts, commas and long names, list entries of the form's language, every check box and option set away
// from the form's design value.
void Anlage_eintragen(inputform::Projektdaten& form);

// The record of the form with the items that do not survive a round trip as texts made comparable: the dropped
// items 7, 15 and 23 are left out, and so is item 21, the flag of the form's last calculation, which opening a
// project clears; the number items that a reader writes back in another form (the powers, the energy price and
// factor) are given as numbers.
project::Anlagen_Daten Vergleichbar(const inputform::Projektdaten& form);

// The project files on the plant of the form, as the form's commands use them: a record read into the plant, which
// the form then shows (Lesen); a project file opened as the project dialog opens it, which also takes the results
// of the plant before off the form (Oeffnen); the plant saved under the project's file name (Speichern).
project::Anlagen_Daten Lesen(inputform::Projektdaten& form, const std::string& pfad);
bool Oeffnen(inputform::Projektdaten& form, const std::string& pfad);
bool Speichern(inputform::Projektdaten& form, const std::string& typ, const std::string& ordner);

// The contents of the files of a folder by name.
std::map<std::string, std::string> Dateien(const std::string& ordner);
// The names of the files that are new, gone or hold something else afterwards.
std::set<std::string> Geaendert(const std::map<std::string, std::string>& vorher,
                                const std::map<std::string, std::string>& nachher);

// Starts the program as its main does: the start form's load ends by showing the input form modally, which
// `im_formular` gets to work on and must leave by one of its ways out; the other windows it shows modally go to
// `andere_Fenster`, when given. Returns whether the input form was shown; afterwards the program's end is taken back
// so the next start can follow.
bool Programm_starten(ModalRecorder& modal, const std::function<void(inputform::Projektdaten&)>& im_formular,
                      const std::function<void(ui::Form&)>& andere_Fenster = {});

}  // namespace project_test
