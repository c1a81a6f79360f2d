#pragma once
// The folder the program works in, found when it starts: the program reads and writes its data files in
// its current folder, and a start from elsewhere (a terminal, a file manager) must still find them.
#include <string>

namespace shell {

// Whether a folder holds the program's data: its German captions, which every data folder has.
bool Haelt_Daten(const std::string& ordner);

// Whether the program can save its files in a folder.
bool Beschreibbar(const std::string& ordner);

// Of the current folder, the program's own folder (an installation for one user keeps both together) and
// the user's own data folder (which the starter of an installation for every user prepares), the first
// that holds the data and can be written; when none can be written, the first that holds the data. ""
// when no folder does.
std::string Datenordner_suchen(const std::string& programm_ordner);

// Tells the user, in German and in English, that no folder holds the program's data, where it looked and
// that the program's entry in the applications menu starts it.
void Datenordner_fehlt(const std::string& programm_ordner);

// Tells the user, in German and in English, that nothing can be saved in the folder the program works in,
// and that the program's entry in the applications menu starts it in a data folder of the user's own.
void Nur_lesen_melden(const std::string& ordner);

}  // namespace shell
