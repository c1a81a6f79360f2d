#pragma once
// The files the program ships in its data folder (data/ of the source tree, the install folder of an
// installation), with the checksum of each as the build shipped it; which of them a data folder must hold for
// the program to work there, and which are reference data that must stay as shipped.
#include <string>
#include <string_view>
#include <vector>

namespace files {

// A shipped file: its name as data/ holds it and the SHA-256 digest of its content (64 hexadecimal digits).
struct Lieferdatei {
    const char* name;
    const char* sha256;
};

// Every shipped file, in name order; made by the build from data/.
const std::vector<Lieferdatei>& Lieferliste();

// True for the name of a shipped file, compared without regard to case.
bool Ist_Lieferdatei(const std::string& name);

// True for a file that the user or the main program changes (settings, working state, parameter and result
// files, load profiles, lists, projects): an installation copies it only when it is missing and never
// overwrites it, and the program makes or defaults it when it is missing.
bool Nutzerdatei(const std::string& name);

// True for the logo picture that the page heads print ("qzsample.jpg"), which a user replaces with the firm's own: it
// stays the user's, and an installation copies it only when it is missing.
bool Logo(const std::string& name);

// True for a shipped file that no window of the program edits and no user replaces on purpose: the language and list
// files, the about texts, the pictures of buttons, backgrounds and heads, the help texts and the reference data; every
// shipped file but the user's files and the logo. It is as shipped or damaged, whatever its date: its content is
// compared with the shipped one, an installation and the starter replace a copy that differs by a sound one, and
// never a copy that is there by a damaged one. Names are compared without regard to case.
bool Inhaltsgeprueft(const std::string& name);

// True for the shipped reference data that the calculation takes as it is and that no window of the input form
// edits: the refrigerants' saturation tables, the transcritical CO2 table, the humid-air coefficients, the
// reference climate (the country list and the city climate file), the design standards and the design values
// rebuilt from them. A copy whose content differs from the shipped one is damaged: the installation replaces
// it, and the program does not calculate with it. Names are compared without regard to case.
bool Referenzdatei(const std::string& name);

// The state of a shipped file in a folder (found without regard to case). The content is read once for each state
// of the file (the file itself, its size and the times of its last changes) and the answer kept: a file that
// changes is read again. While an input snapshot (input_snapshot.h) lives, the answer found in it holds without a look
// at the disk until its generation changes.
enum class Lieferstand {
    Wie_geliefert,  // its content is the shipped one
    Fehlt,          // there is no file of that name
    Abweichend,     // its content differs from the shipped one, or it cannot be read
};
Lieferstand Lieferstand_in(const std::string& ordner, const std::string& name);

// True when the content is that of the shipped file of the name; false for a name that is not shipped.
bool Wie_geliefert(const std::string& name, std::string_view inhalt);

// True for a shipped file that only the installer shows (its pictures and icon): the program never reads it.
bool Nur_fuer_Installation(const std::string& name);

// The shipped files that the program needs and the folder lacks (names found without regard to case):
// every shipped file but the user's files and the installer's own pictures. Empty for a complete folder.
std::vector<std::string> Fehlende_Lieferdateien(const std::string& ordner);

// The folder that holds the shipped data of an installation or a setup medium, from the folder of its
// programs: its subfolder "data" when it has one, else that folder itself.
std::string Lieferordner(const std::string& programm_ordner);

// The file name of the program that starts the main program of a system-wide installation in the user's own data
// folder; beside the main program in such an installation and on a setup medium.
inline constexpr const char* kStarterdatei = "Wendrasol-start";

// The folder of shipped data that no one works in, from the folder of the running program: that of an installation
// for every user or of a setup medium (whose programs' folder holds the starter); "" for any other program folder.
std::string Installation_fuer_alle(const std::string& programm_ordner);

}  // namespace files
