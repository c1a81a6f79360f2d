#pragma once
// The installer's own texts in English, German, Italian, French and Spanish; it reads no language
// files.
#include <string>
#include <vector>

namespace setup {

struct Seitentexte {
    std::string Weiter;         // next buttons
    std::string Abbrechen;      // cancel buttons
    std::string Suchen;         // browse button
    std::string Ordner_Titel;   // heading of the install-folder box
    std::string Fertig_Text;    // result text of the finish page
    std::string Admin_Meldung;  // the question when the user may not write the install folder
    std::string Beschreibung;   // what the installer does (language page), five paragraphs
};

// The texts for a language code, compared exactly: "ESP", "GER", "FRA", "ITA"; any other code gives
// English. Prog_Name is the product name, Ziel_Ordner the install folder the finish text names. An installation for
// one user keeps the user's projects and settings in the install folder, which the description says beside its
// removal; after an installation for every user the finish text says that each user starts the program from the
// menu entry.
Seitentexte Texte_der_Sprache(const std::string& code, const std::string& Prog_Name, const std::string& Ziel_Ordner,
                              bool fuer_alle);

// The result text of the finish page after a run in which steps failed, for a language code as above:
// the program is not completely installed in the install folder, how many steps failed, and that the
// log lists them.
std::string Fehler_Text(const std::string& code, const std::string& Prog_Name, const std::string& Ziel_Ordner,
                        int fehler);

// The sentence of the finish page after files stayed because their write permission is off (the log lists them):
// make them writable with "chmod u+w" or delete them, then install again; for a language code as above.
std::string Schreibschutz_Text(const std::string& code);

// The sentence of the finish page that names the files a user had left in the install folder (projects, load
// profiles, lists) and the folder beside it that they were moved to, for a language code as above.
std::string Verschoben_Text(const std::string& code, const std::string& ordner, const std::vector<std::string>& namen);

}  // namespace setup
