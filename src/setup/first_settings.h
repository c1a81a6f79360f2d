#pragma once
// The main program's first settings file in the installer's form: items 1 to 24 of "kparam.dat" in one
// line, the same positions as the program's own three-line form.
#include "install_display.h"

namespace setup {

// Writes "kparam.dat" into the run's data folder when it has none (a link there counts as one): the
// items of the setup folder's settings file, item 2 the data folder; items the setup file lacks take
// the values the main program reads for missing items. Nothing is written when the setup folder has no
// settings file; a file that cannot be written is logged and counted as a failure.
void Erste_Einstellungen(Installation& lauf, Installations_Anzeige& anzeige);

}  // namespace setup
