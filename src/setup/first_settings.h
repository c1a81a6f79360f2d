#pragma once
// The main program's first settings file in the installer's form: items 1 to 24 of "kparam.dat" in one
// line, the same positions as the program's own three-line form.
#include <string>

namespace setup {

// Writes "kparam.dat" into the install folder when it has none: the items of the setup folder's
// settings file, item 2 (the data folder) the install folder; items the setup file lacks take the
// values the main program reads for missing items. Nothing is written when the setup folder has no
// settings file, and an existing settings file of the user stays as it is.
void Erste_Einstellungen(const std::string& Setup_Ordner, const std::string& Ziel_Ordner);

}  // namespace setup
