#pragma once
// The folders the installer works with on this desktop: the special folders by the shell's numbers,
// the documents folder, where the setup's own files lie, the folder a user typed, and whether a folder
// can be written.
#include <cstdint>
#include <string>

#include "platform/files/shipped_files.h"

#include "setup_state.h"

namespace setup {

// The special folders the installer asks for.
inline constexpr std::int32_t kMenueOrdner = 23;     // application menu entries
inline constexpr std::int32_t kDesktopOrdner = 25;   // the desktop
inline constexpr std::int32_t kProgrammOrdner = 38;  // where programs are installed
inline constexpr std::int32_t kDokumentOrdner = 46;  // documents

// The file name of the main program, in the setup's folder and in the install folder.
inline constexpr const char* kProgrammdatei = "Wendrasol";
using files::kStarterdatei;

// The folder of a special-folder number: 23 the application menu folder, 25 the desktop, 38 the
// folder programs are installed in, 46 the documents folder; for an installation for every user the
// menu folder of the first system data folder (XDG_DATA_DIRS, "/usr/local/share" when unset) and
// "/opt", for one user the XDG folders under the home folder. "" for any other number or when the home
// folder is unknown.
std::string GetSpecialFolder(std::int32_t CSIDL);

// art 1: the documents folder (the program folder when it is unknown); art 2: the documents folder
// without its last 10 characters (its parent when it ends in "/Documents"); any other art: "".
std::string Docu_Folder_find(std::int16_t art);

// The folder a user typed as an absolute path without a closing "/": "~" stands for the home folder, a
// relative folder lies in the current folder. "" for an empty text.
std::string Absoluter_Ordner(const std::string& text);

// Why the user may not write into the folder: the system's error number (0 when the user may) for the folder
// itself, or for the nearest folder above it that exists, when it does not exist yet; `geprueft`, when given, takes
// the folder that was asked.
int Schreibhindernis(const std::string& ordner, std::string* geprueft = nullptr);

// True when the user may write into the folder (Schreibhindernis gives 0).
bool Ordner_beschreibbar(const std::string& ordner);

// The name of the running system with its word size ("Linux 6.1.0 - 64 bit").
std::string System_Name();

// Where the setup finds what it installs, from the folder of the setup program: the shipped files in
// its subfolder "data" (or the folder itself when it has none), the main program and its starter
// beside it.
Setup_Quelle Setup_Quelle_finden(const std::string& programm_ordner);

}  // namespace setup
