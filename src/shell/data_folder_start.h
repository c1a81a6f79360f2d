#pragma once
// The folder the program works in, found when it starts: the program reads and writes its data files in
// its current folder, and a start from elsewhere (a terminal, a file manager) must still find them.
#include <optional>
#include <string>

#include "platform/system/folder_lock.h"

namespace shell {

// Whether a folder holds the program's data: its German captions, which every data folder has.
bool Haelt_Daten(const std::string& ordner);

// Whether a folder holds every shipped file the program needs.
bool Vollstaendig(const std::string& ordner);

// Whether the program can save its files in a folder.
bool Beschreibbar(const std::string& ordner);

// Of the current folder, the program's own folder (an installation for one user keeps both together) and
// the user's own data folder (which the starter of an installation for every user prepares), the first
// that holds every shipped file and can be written; else the first that holds every shipped file; else,
// in the same order, the first that holds some of the data (the program then names a file it needs and
// cannot find when it needs it). "" when no folder holds data.
std::string Datenordner_suchen(const std::string& programm_ordner);

// Whether the user's own data folder (files::Nutzer_Datenordner) is known and can be made or written.
bool Eigener_Datenordner_moeglich();

// Tells the user, in German and in English, that no folder holds the program's data, where it looked and
// that the program's entry in the applications menu starts it.
void Datenordner_fehlt(const std::string& programm_ordner);

// Tells the user, in German and in English, that nothing can be saved in the folder the program works in,
// and what the user can do: start it from its entry in the applications menu where that sets up or
// completes the user's own data folder, else make that folder or the one it works in writable.
void Nur_lesen_melden(const std::string& ordner);

// Tells the user, in the user's language, which of the files that every end of the program writes (working
// state, heat-recovery parameters, energy data, settings) cannot be written in the data folder although the
// folder itself can (a file of another user, a write-protected file), before any change to them is made in
// vain. Nothing when the folder cannot be written (Nur_lesen_melden said so) or every such file can be.
void Schreibschutz_melden();

// Tells the user, in German and in English, that the program already runs in the folder; this start ends
// without touching it. Held by a lock file of another computer (`inhaber`), whose program cannot be looked at from
// here: which computer and process the file names, the file, and that deleting it frees the folder when that
// program no longer runs there.
void Laeuft_schon_melden(const std::string& ordner, const std::optional<sys::Sperrinhaber>& inhaber = std::nullopt);

// Tells the user, in German and in English, that nothing keeps a second program out of the folder: the file system
// locks nothing there and no lock file can be made (the system's reason `fehler`).
void Ungeschuetzt_melden(const std::string& ordner, int fehler);

// Tells the user, in German and in English, that a file the program needs cannot be loaded from the data
// folder, and what restores it: a start from the menu entry in the user's own data folder, which the
// entry's starter brings up to date from the installation, when the installation holds the file; else installing
// the program again, which for an installation the user cannot write is the system administrator's. Nothing for a
// damaged file that the start has named already.
void Datei_fehlt_melden(const std::string& datei);

}  // namespace shell
