#pragma once
// Copying files of the setup folder into the install folder. Shipped files replace what is installed;
// the files the user or the main program changes (settings, projects, parameter files, catalogues) are
// copied only when missing. Sources are the regular files of the setup folder: a symbolic link is
// never followed, so nothing outside the setup folder is copied.
#include <string>
#include <vector>

namespace setup {

class Installations_Anzeige;

// True for a file that the user or the main program changes: copied when missing, never overwritten.
bool Nutzerdatei(const std::string& name);

// The path of a name in a folder: an existing file of that name is found without regard to case;
// otherwise the name as given.
std::string Pfad_in(const std::string& ordner, const std::string& name);

// The names of the regular files of a folder (no links, no hidden files) that match a pattern such as
// "*.dat", matched and sorted without regard to case.
std::vector<std::string> Dateien_mit_Muster(const std::string& ordner, const std::string& muster);

// The last part of a path.
std::string Dateiname(const std::string& pfad);

// Copies a regular file (never a link) onto the target through a temporary file beside it, with the
// source's permissions and writable by its owner. A write-protected target is not replaced. False when
// nothing was copied.
bool Datei_kopieren(const std::string& quelle, const std::string& ziel);

// Installs one file: a user file that is already there stays; any other target is replaced.
void Datei_installieren(const std::string& quelle, const std::string& ziel);

// Creates a folder one level deep; an existing folder, or one whose parent is missing, is left as it is.
void Ordner_anlegen(const std::string& ordner);

// Deletes a file that exists and is not write-protected; anything else is left alone.
void Datei_entfernen(const std::string& pfad);

// The check before a target is replaced: lets pending events through and logs a target that is
// write-protected (it will not be replaced). Write protection is never cleared.
void Schreibschutz_weg(const std::string& pfad, Installations_Anzeige& anzeige);

}  // namespace setup
