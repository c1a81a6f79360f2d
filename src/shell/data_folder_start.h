#pragma once
// The folder the program works in, found when it starts: the program reads and writes its data files in
// its current folder, and a start from elsewhere (a terminal, a file manager) must still find them.
#include <string>

namespace shell {

// Whether a folder holds the program's data: its German captions, which every data folder has.
bool Haelt_Daten(const std::string& ordner);

// The current folder when it holds the data; else the program's own folder when it holds them and can
// be written (an installation for one user keeps both together); else the user's own data folder that
// scripts/run and the starter of an installation for every user prepare, when it holds them. "" when
// no folder does.
std::string Datenordner_suchen(const std::string& programm_ordner);

// Tells the user, in German and in English, which folder the program needs and where it looked.
void Datenordner_fehlt(const std::string& programm_ordner);

}  // namespace shell
