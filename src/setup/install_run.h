#pragma once
// The copying of an installation run: the install folder, the first settings file, the 47 file groups,
// the catalogues and the main program, with the progress of each step.
#include "install_display.h"

namespace setup {

// Copies everything into lauf.Ziel_Ordner (created one level deep when missing; the run's data folder
// becomes the same folder). Every step that fails is skipped and the next one runs.
void Dateien_Kopieren(Installation& lauf, Installations_Anzeige& anzeige);

}  // namespace setup
