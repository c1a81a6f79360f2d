#pragma once
// Small questions about files and folders that need no open file.
#include <cstdint>
#include <string>
#include <string_view>

namespace files {

// The path of this file system for a stored name: "\" read as "/", and each folder and file name of an
// existing file found without regard to case. Parts that do not exist are kept as given.
std::string ResolveExisting(std::string_view name);

// Length of a file in bytes without opening it; -1 when it cannot be read (missing file, bad path).
std::int64_t Datei_Laenge(const std::string& path);

// The folder behind one of the Windows shell's special-folder numbers, as this desktop has it: 0 and 16
// desktop, 5 documents, 13 music, 14 videos, 39 pictures (the XDG user folders), 26 the user's
// configuration folder, 28 the user's data folder, 40 the home folder. An empty text for any other number
// or when the home folder is unknown.
std::string Spezial_Ordner(std::int32_t folderCode);

// The user's own data folder of the program, which scripts/run and the starter of an installation for
// every user prepare: WENDRASOL_HOME when set, otherwise "Wendrasol" in the user's data folder (28).
// "" when neither is known.
std::string Nutzer_Datenordner();

}  // namespace files
