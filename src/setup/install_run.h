#pragma once
// The copying of an installation run: the install folder, the first settings file, the 47 file groups,
// the catalogues and the main program, with the progress of each step.
#include "install_display.h"

namespace setup {

// Brings the run's data folder up to date with the setup folder: the first settings file, the 47 file
// groups and the catalogues. Missing files are copied, the user's files stay, shipped data is replaced as
// Datei_installieren says (reference data when its content differs, other files when the setup's are newer).
void Daten_installieren(Installation& lauf, Installations_Anzeige& anzeige, Aktivitaetsbalken& balken);

// Copies everything into lauf.Ziel_Ordner, created with its parents when missing; the run's data folder
// becomes the same folder. The main program (and for every user its starter) replaces what is there.
// Every step that fails is logged and counted and the next one runs; when the folder cannot be created,
// nothing is copied.
void Dateien_Kopieren(Installation& lauf, Installations_Anzeige& anzeige);

// True when the installed main program (and for every user its starter) is in the install folder as a
// program that can run.
bool Programm_angekommen(const Installation& lauf);

}  // namespace setup
