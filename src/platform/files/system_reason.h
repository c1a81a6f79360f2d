#pragma once
// The system's reason for a failed file step, in the language of the window that shows it: the error number's own
// words for the failures a user meets with files and folders, in German or English.
#include <string>

namespace files {

enum class Sprache { Deutsch, Englisch };

// The reason of an error number, starting in lower case so that it follows a colon ("no space left on the disk").
// An error number without words of its own gives the system's text with its number.
std::string Systemgrund(int fehler, Sprache sprache);

// Whether the disk refused the bytes: it is full, a quota or the size limit of files was reached, or it reported an
// error.
bool Datentraeger_voll(int fehler);

// Whether the user may not write there (no permission, a write-protected file, a read-only mounted disk).
bool Keine_Schreibberechtigung(int fehler);

}  // namespace files
