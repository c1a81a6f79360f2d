#pragma once
// The 47 file groups of the installation: each a file-name pattern of the setup folder with the word
// that names it on the folder page.
#include <cstdint>
#include <string>

#include "install_display.h"

namespace setup {

// Copies group g (1 to 47): every file of the setup folder that matches its pattern goes under its
// own name into F for groups 2, 15, 16 and 34 and into the run's data folder for the others; group 5
// copies only "ARMSTD.RDM". Shows the group's side picture, the file in process, the activity bar
// (one 49th per file, empty again after 50 files) and a slideshow step at the 17th, 34th and 51st file.
void Gruppe_Kopieren(std::int16_t g, const std::string& F, Installation& lauf, Installations_Anzeige& anzeige);

}  // namespace setup
