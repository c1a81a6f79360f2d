#pragma once
// The plant record in its two files: the project file (a head line, then the record) that the user saves and
// opens by name, and the autosave "Temp_Sim.dat" (the record alone) that the input form writes when the user
// leaves it with O.K. and reads when it opens.
#include <optional>
#include <string>

#include "plant/plant_record.h"
#include "project/plant_record.h"

namespace project {

// Writes the record of the plant. Mode 1: the record follows the head line the caller has just written on number
// nr. Any other mode: every open file is closed, a free number taken (handed back in nr) and the file `pfad`
// created anew. The file takes its new content in one piece when this closes it: an older file of that name is
// replaced, or left whole when the file could not be written (false). Then the energy data file is written from
// the plant's two energy fields. `fehler`, when given, takes the system's error number of why the file could not be
// written.
bool Proj_schreib(const plant::Anlage& a, const std::string& pfad, int& nr, int modus, int* fehler = nullptr);

// Saves the project as `ordner` & Proj_Datei: the head with Proj_Name, Proj_Beschr and the type word, then the
// record. A file that cannot be written is reported and an older project of that name stays whole (false).
bool Proj_speich(const plant::Anlage& a, const std::string& typ, const std::string& ordner);

// Reads a record into the plant. Mode 1: from the file open on nr, after its head line; any other mode: from
// `pfad`, opened on a free number handed back in nr. A missing or short file reads its missing items as empty,
// which gives them their defaults; the list texts of a record written in another language are read in the user's
// (record_language.h), and a text in none of them is read as empty. An item its own row refuses is read as empty
// too, and one message names those items and the items taken that the calculation cannot calculate with as they
// stand (record_check.h). Either sets projekt.Satz_abgewiesen. The items are put
// into the plant once, whole (Anlage_aus_Satz); the application range goes to the annual course and the compressor
// type gives its code. Returns the items the file held, so read. While a list the texts are looked up in is not as
// shipped (Listen_verweigern), a file that holds a record is refused with a message naming the list: the plant stays
// as it was, projekt.Satz_abgewiesen is set, and nothing is returned.
std::optional<Anlagen_Daten> Proj_lesen(plant::Anlage& a, const std::string& pfad, int& nr, int modus);

// Opens a project file: its head line, then its record; then Proj_Name, Proj_Beschr and the run mode from the head
// line. A file that cannot be opened gives false. A file whose head line is incomplete or carries another type word
// than this program's is refused with a message, and nothing changes (false); so is a record refused for a list
// that is not as shipped. The results flag of the plant on the form belongs to another plant: an opened project
// starts without results.
bool Proj_oeffnen(plant::Anlage& a, const std::string& pfad);

}  // namespace project
