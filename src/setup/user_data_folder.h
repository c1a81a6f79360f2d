#pragma once
// The data folder of each user of a system-wide installation: the installation keeps the program and
// the shipped data read-only, and each user works in a folder of their own, brought up to date with the
// shipped data at every start.
#include <string>

#include "install_display.h"

namespace setup {

// Brings the folder (created with its parents) up to date with the shipped data of the setup folder, as
// an installation does: missing files are copied, the user's own files (settings, projects, parameter
// and result files, lists) are never overwritten, a table or coefficient file whose content differs from
// the setup's is replaced by the setup's copy as shipped, other shipped data when the setup's copy is newer,
// new catalogues are added to the user's list. What failed goes to the log. False when
// the folder cannot be created or a shipped file it lacked could not be copied (a full disk): the
// program cannot work there.
bool Datenordner_abgleichen(const std::string& Setup_Ordner, const std::string& ordner,
                            Installations_Anzeige& anzeige);

}  // namespace setup
