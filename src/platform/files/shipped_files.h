#pragma once
// The files the program ships in its data folder (data/ of the source tree, the install folder of an
// installation), and which of them a data folder must hold for the program to work there.
#include <string>
#include <vector>

namespace files {

// The names of every shipped file, as data/ holds them.
const std::vector<std::string>& Lieferdateien();

// True for a file that the user or the main program changes (settings, working state, parameter and result
// files, load profiles, lists, projects): an installation copies it only when it is missing and never
// overwrites it, and the program makes or defaults it when it is missing.
bool Nutzerdatei(const std::string& name);

// True for a shipped file that only the installer shows (its pictures and icon): the program never reads it.
bool Nur_fuer_Installation(const std::string& name);

// The shipped files that the program needs and the folder lacks (names found without regard to case):
// every shipped file but the user's files and the installer's own pictures. Empty for a complete folder.
std::vector<std::string> Fehlende_Lieferdateien(const std::string& ordner);

}  // namespace files
