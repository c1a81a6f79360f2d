#pragma once
// The energy data file "energk.dat" in the current folder: one line of five numbers (hours per day, a factor,
// the electricity price per kWh, days per year, kg CO2 per kWh), of which the form shows the price in
// EnergKost and the CO2 factor in Spezco2emission. The form keeps the five as the calculation's energy data.
#include "plantform/projektdaten.h"

namespace rules {

// The five items into the energy data, the price and the CO2 factor into the two fields (".18" and ".58"
// for an item that is missing or no number).
void energk_lesen(plantform::Projektdaten& f);
// The energy data from the two fields (the other three 0), written as the file's line.
void energk_schreib(plantform::Projektdaten& f);

// Enter in either field writes the file.
void EnergKost_KeyPress(plantform::Projektdaten& f, int& KeyAscii);
void Spezco2emission_KeyPress(plantform::Projektdaten& f, int& KeyAscii);

}  // namespace rules
