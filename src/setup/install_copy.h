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
// file, whatever its date (a new installation repairs a damaged file); or else it is no user file and is a
// link, or reference data (files::Referenzdatei) whose content differs from the source's, or another file older
// than the source. A user file that is there stays, even as a link.
bool Installation_faellig(const std::string& quelle, const std::string& ziel, bool systemweit);


// Installs one file when it is due, letting pending events through first. A target that cannot be
// replaced (write-protected, a folder, no room) is logged and counted as a failure; one that is missing
// after the failure marks the run's folder as not complete. A setup copy of reference data that differs from
// the one shipped (damaged) fills a gap but replaces no file that is there: that is logged and counted too, as is
// a gap it filled and a file that carries the same damage.
void Datei_installieren(const std::string& quelle, const std::string& ziel, Installation& lauf,
                        Installations_Anzeige& anzeige);

// Creates a folder with its parents; for every user the new folders can be read and entered by all.
// False when the folder is not there afterwards; `fehler`, when given, then takes the system's error number of why.
bool Ordner_anlegen(const std::string& ordner, bool fuer_alle, int* fehler = nullptr);

// Deletes the files of a folder that a program working there writes (settings, working state, parameter and result
// files, lists, projects, its lock file), as Datei_entfernen deletes; the shipped ones among them are installed anew.
void Arbeitsdateien_entfernen(const std::string& ordner);

// Deletes a link, or a file that is not write-protected; anything else is left alone.
void Datei_entfernen(const std::string& pfad);

}  // namespace setup
