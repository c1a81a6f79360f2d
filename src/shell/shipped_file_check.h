#pragma once
// The start's look at the shipped files of the folder the program works in: every file checked by its content
// (files::Inhaltsgeprueft) that the program reads and whose content is not the shipped one is named at start, in
// German and English, with what restores it. The calculation refuses such a table or list when it starts.
#include <string>
#include <vector>

namespace shell {

// The shipped files of the folder, checked by their content, that the program reads and that are there but differ
// from the ones shipped, in name order. Each file is read once for each state of it.
std::vector<std::string> Beschaedigte_Lieferdateien(const std::string& ordner);

// Tells the user, in German and English, which shipped files of the folder are damaged and what restores each;
// that Wendrasol does not calculate with a damaged table or list. Nothing when every one is as shipped or the start
// has named it already.
void Beschaedigte_Lieferdateien_melden(const std::string& ordner);

// Whether the start named the file as damaged or as one it cannot load.
bool Beim_Start_gemeldet(const std::string& datei);
// Notes that the start named the file: the look at the shipped files names it no more.
void Beim_Start_gemeldet_vermerken(const std::string& datei);

}  // namespace shell
