#pragma once
// The energy data file "energk.dat" in the current folder: one line of five numbers (hours per day, a factor,
// the electricity price per kWh, days per year, kg CO2 per kWh), of which the plant holds the price in EnergKost
// and the CO2 factor in Spezco2emission. The calculation keeps the five as its energy data.
#include <optional>
#include <string>

#include "plant/plant_record.h"
#include "rule_host.h"
#include "simulation/energy_data.h"

namespace rules {

// The five items into the energy data `e`, the price and the CO2 factor into the plant (".18" and ".58" for an
// item that is missing or no number).
void energk_lesen(plant::Anlage& a, simulation::Energiedaten& e);
// The file's line from the plant's two fields (the other three items 0). A blank field is no value: its item keeps
// the number the file holds, or is written empty when the file holds none (the next start then shows the default),
// so that no start computes with a 0 nobody typed. A project save and the autosave write it so.
void energk_Datei_schreiben(const plant::Anlage& a);
// The energy data `e` from the plant's two fields (the other three 0; a blank field's value as the file keeps it),
// written as the file's line.
void energk_schreib(const plant::Anlage& a, simulation::Energiedaten& e);
// The price and the CO2 factor the working state holds (its items as read; none or blank where it holds none) are
// the kept plant's own, whatever the file holds: an end that was neither O.K. nor cancel (a crash, a logout) leaves
// it as the run's last calculation or save wrote it, for another project. They take the file's place in the plant,
// and the file and the energy data `e` are brought back to them where the file holds others.
void energk_vom_Arbeitsstand(plant::Anlage& a, simulation::Energiedaten& e, const std::optional<std::string>& preis,
                             const std::optional<std::string>& co2);

// The energy data file as it stood at one moment, so that it can be put back so: its bytes, none where there was no
// file; not known where it could not be read.
struct Energiedatei_Stand {
    bool bekannt = false;
    std::optional<std::string> inhalt;
};
Energiedatei_Stand energk_Stand();
// Puts the energy data file back as it stood, where it stands otherwise now: its bytes written again, or the file
// removed where there was none. A state not known leaves it alone. False when that failed; `fehler` takes the system's
// error number.
bool energk_zuruecksetzen(const Energiedatei_Stand& stand, int& fehler);

// Enter in either field writes the file, with the window's energy data.
void EnergKost_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);
void Spezco2emission_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);

}  // namespace rules
