#pragma once
// Shortcuts of the installed program as desktop entry files of the freedesktop menu and desktop.
#include <string>

#include "install_display.h"

namespace setup {

// The text of a desktop entry that starts the program Datei in the working folder WorkingDir (none when
// empty), named Name, described by Comment and shown with the picture file Icon (none when empty).
// Every value is escaped, so a folder name cannot add lines or keys, and the program path is one quoted
// argument of the command.
std::string Desktop_Eintrag(const std::string& Datei, const std::string& Name, const std::string& Comment,
                            const std::string& WorkingDir, const std::string& Icon);

// Writes the desktop entry file LinkName (its name without ".desktop" is the entry's name), executable
// as desktop launchers must be; a link of that name is replaced, never followed. False when it could
// not be written (its folder does not exist, for one).
bool CreateLink(const std::string& Datei, const std::string& LinkName, const std::string& Comment,
                const std::string& WorkingDir, const std::string& Icon);

// The shortcuts of an installation in the application menu folder, made when it is missing, and on the desktop, the
// log getting an empty line and the folder before each. They start the installed program in the install folder, or
// for every user the starter, which chooses each user's data folder. A shortcut whose folder is not there (a desktop
// folder the user does not have, a menu folder that cannot be made) is left out: the log says why, and the run keeps
// it in lauf.Ausgelassene_Verknuepfungen for the last page. A shortcut that cannot be written in its folder is a
// failure.
void Verknuepfungen_anlegen(Installation& lauf, const std::string& Prog_Name, const std::string& Link_Name,
                            const std::string& menue, const std::string& desktop, Installations_Anzeige& anzeige);

}  // namespace setup
