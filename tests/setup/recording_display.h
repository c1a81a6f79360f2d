/*
 * Stands in for the installation display by keeping every call in order, so tests can read back
 * what the copying showed.
 */
#pragma once
// Records what the copying shows, for the tests to look at.
#include <string>
#include <vector>

#include "setup/install_display.h"

namespace setup {

// Each override appends its argument to the matching vector, while picture changes are only
// counted.
struct Aufzeichnung : Installations_Anzeige {
    std::vector<std::string> schritte, prozente, seitenbilder, log;
    std::vector<double> aktivitaet, gesamt;
    int bildwechsel = 0;
    void Schritt(const std::string& text) override { schritte.push_back(text); }
    void Aktivitaet(double anteil) override { aktivitaet.push_back(anteil); }
    void Gesamt(double anteil) override { gesamt.push_back(anteil); }
    void Prozent(const std::string& text) override { prozente.push_back(text); }
    void Seitenbild(const std::string& name) override { seitenbilder.push_back(name); }
    void Bild_Wechsel() override { ++bildwechsel; }
    void Log(const std::string& zeile) override { log.push_back(zeile); }
};

}  // namespace setup
