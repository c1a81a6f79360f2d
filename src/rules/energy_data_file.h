#pragma once
// The energy data file "energk.dat" in the current folder: one line of five numbers (hours per day, a factor,
// the electricity price per kWh, days per year, kg CO2 per kWh), of which the plant holds the price in EnergKost
// and the CO2 factor in Spezco2emission. The calculation keeps the five as its energy data.
#include "plant/plant_record.h"
#include "rule_host.h"
#include "simulation/energy_data.h"

namespace rules {

// The five items into the energy data `e`, the price and the CO2 factor into the plant (".18" and ".58" for an
// item that is missing or no number).
void energk_lesen(plant::Anlage& a, simulation::Energiedaten& e);
// The energy data `e` from the plant's two fields (the other three 0), written as the file's line.
void energk_schreib(const plant::Anlage& a, simulation::Energiedaten& e);

// Enter in either field writes the file, with the window's energy data.
void EnergKost_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);
void Spezco2emission_KeyPress(plant::Anlage& a, int KeyAscii, RuleHost& host);

}  // namespace rules
