#pragma once
// Shortcuts of the installed program as desktop entry files of the freedesktop menu and desktop.
#include <initializer_list>
#include <string>

#include "install_display.h"

namespace setup {

// The text of a desktop entry that starts the program Datei in the working folder WorkingDir, named
// Name and described by Comment. Every value is escaped, so a folder name cannot add lines or keys, and
// the program path is one quoted argument of the command.
std::string Desktop_Eintrag(const std::string& Datei, const std::string& Name, const std::string& Comment,
                            const std::string& WorkingDir);

// Writes the desktop entry file LinkName (its name without ".desktop" is the entry's name), executable
// as desktop launchers must be. Nothing is written when its folder does not exist.
void CreateLink(const std::string& Datei, const std::string& LinkName, const std::string& Comment,
                const std::string& WorkingDir);

// The shortcuts of an installation in each of the folders (the application menu folder and the
// desktop), each starting Ziel_Ordner's program in Ziel_Ordner; the log gets an empty line and the
// folder before each.
void Verknuepfungen_anlegen(const std::string& Ziel_Ordner, const std::string& Prog_Name, const std::string& Link_Name,
                            std::initializer_list<std::string> ordner, Installations_Anzeige& anzeige);

}  // namespace setup
