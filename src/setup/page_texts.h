#pragma once
// The installer's own texts in English, German, Italian, French and Spanish; it reads no language
// files. Each function takes a language code, compared exactly: "ESP", "GER", "FRA", "ITA"; any other code gives
// English.
#include <string>
#include <vector>

#include "install_display.h"

namespace setup {

struct Seitentexte {
    std::string Weiter;        // next buttons
    std::string Abbrechen;     // cancel buttons
    std::string Suchen;        // browse button
    std::string Ordner_Titel;  // heading of the install-folder box
    std::string Fertig_Text;   // result text of the finish page
    std::string Beschreibung;  // what the installer does (language page), five paragraphs
};

// The page texts. Prog_Name is the product name, Ziel_Ordner the install folder the finish text names. An
// installation for one user keeps the user's projects and settings in the install folder, which the description
// says beside its removal; after an installation for every user the finish text says that each user starts the
// program from the menu entry.
Seitentexte Texte_der_Sprache(const std::string& code, const std::string& Prog_Name, const std::string& Ziel_Ordner,
                              bool fuer_alle);

// The question asked when the user may not write the install folder: which folder, the system's reason (the error
// number `fehler`, met at the folder `geprueft`, the nearest one above it that exists when it does not exist yet), and
// whether to go on. German speaks German; the other languages ask in English.
std::string Schreibrecht_Frage(const std::string& code, const std::string& ordner, const std::string& geprueft,
                               int fehler);

// The result text of the finish page after a run in which steps failed: the program is not completely installed in
// the install folder, how many steps failed, and that the log lists them.
std::string Fehler_Text(const std::string& code, const std::string& Prog_Name, const std::string& Ziel_Ordner,
                        int fehler);

// The sentence of the finish page after files stayed because their write permission is off (the log lists them):
// make them writable with "chmod u+w" or delete them, then install again.
std::string Schreibschutz_Text(const std::string& code);

// The sentence of the finish page that names the files a user had left in the install folder (projects, load
// profiles, lists, pressure settings) and the folder beside it that they were moved to.
std::string Verschoben_Text(const std::string& code, const std::string& ordner, const std::vector<std::string>& namen);

// Why a picture cannot be shown ("the file is cut short"); empty for Bildmangel::Keiner.
std::string Bildmangel_Text(const std::string& code, Bildmangel mangel);

// The sentence of the finish page that names the setup's logo `logo` that cannot be shown, why, that a logo already
// installed stays, and what helps.
std::string Logo_Text(const std::string& code, const std::string& logo, Bildmangel mangel);

// The sentence of the finish page that says a shortcut was left out because its folder is not there.
std::string Verknuepfung_Text(const std::string& code, const Verknuepfungsort& ort);

}  // namespace setup
