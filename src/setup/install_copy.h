#pragma once
// Installing files of the setup folder into a data folder. The files the user or the main program
// changes (settings, projects, parameter and result files, lists) are copied only when missing; the
// reference data the calculation reads (tables, coefficients) is replaced when its content differs from the
// setup's, and only by a setup copy as shipped; any other file is replaced when the setup's copy is newer.
// Sources are the regular files of the setup folder: a symbolic link is never followed, so nothing outside
// the setup folder is copied, and nothing is ever written through a link in the install folder.
#include <string>
#include <vector>

#include "install_display.h"
#include "platform/files/shipped_files.h"

namespace setup {

// A file that the user or the main program changes: copied when missing, never overwritten.
using files::Nutzerdatei;

// The path of a name in a folder: an existing file of that name is found without regard to case;
// otherwise the name as given.
std::string Pfad_in(const std::string& ordner, const std::string& name);

// The names of the regular files of a folder (no links, no hidden files) that match a pattern such as
// "*.dat", matched and sorted without regard to case.
std::vector<std::string> Dateien_mit_Muster(const std::string& ordner, const std::string& muster);

// The last part of a path.
std::string Dateiname(const std::string& pfad);

// True when the source is to be installed onto the target: the target is missing; or, in the install
// folder of a system-wide installation, which holds no user's files, it is any file but the first settings
// file, whatever its date (a new installation repairs a damaged file); or else it is neither a user file nor the logo
// and is a link, or a file checked by its content (files::Inhaltsgeprueft) whose content differs from the source's,
// whatever the dates, or another file older than the source. A user file or logo that is there stays, even as a
// link.
bool Installation_faellig(const std::string& quelle, const std::string& ziel, bool systemweit);


// Whether a target stays as it is because its write permission is off: everywhere but in the install folder of an
// installation for every user, which is no one's and whose files are replaced as new ones.
bool Bleibt_schreibgeschuetzt(const Installation& lauf, const std::string& ziel);

// Installs one file when it is due, letting pending events through first. A target that cannot be
// replaced (write-protected, a folder, no room) is logged and counted as a failure; one that is missing
// after the failure marks the run's folder as not complete. A setup copy of a file checked by its content that
// differs from the one shipped (damaged) fills a gap but replaces no file that is there: that is logged and counted
// too, as is a gap it filled and a file that carries the same damage. So is a logo of the setup that cannot be shown
// (lauf.Logo_Mangel).
void Datei_installieren(const std::string& quelle, const std::string& ziel, Installation& lauf,
                        Installations_Anzeige& anzeige);

// Creates a folder with its parents; for every user the new folders can be read and entered by all.
// False when the folder is not there afterwards; `fehler`, when given, then takes the system's error number of why.
bool Ordner_anlegen(const std::string& ordner, bool fuer_alle, int* fehler = nullptr);

// Clears the install folder of an installation for every user of what a program working there wrote (settings,
// working state, parameter and result files, its lock file), whatever their permissions; the shipped ones among them
// are installed anew. The catalogue list stays for the catalogue merge, which keeps its catalogues. What a user left
// there (any project file but a shipped sample as shipped, a load profile, any other list, pressure settings that are
// not the shipped ones) is moved into a folder of its own beside the install folder, named for the day
// (lauf.Projektordner, its name in lauf.Verschobene_Dateien); each is named in the log, and one that cannot be moved
// stays where it is.
void Arbeitsdateien_entfernen(Installation& lauf, Installations_Anzeige& anzeige);

// Deletes a link, or a file that is not write-protected (or, with `schreibgeschuetzte_auch`, one that is: in the
// install folder of an installation for every user, which is no one's); anything else is left alone.
void Datei_entfernen(const std::string& pfad, bool schreibgeschuetzte_auch = false);

}  // namespace setup
