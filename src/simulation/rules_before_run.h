#pragma once
// The configuration rules that a year simulation applies to its plant before the first hour: the temperature
// range from the temperatures and the energy data file. The input form's own rules use the same routines.
#include <optional>
#include <string>

#include "energy_data.h"
#include "plant/plant_lists.h"

namespace simulation {

// The temperature range of the use temperature s = t0 + evaporator difference DT_v (+ 6 K for an indirect system):
// +10 °C from 15, +4 °C from 7, -6 °C from -16, -28 °C from -28, -40 °C below.
plant::Temperaturbereich Tempbereich_find(double t0, double DT_v, bool indirekt);

// The energy data of the form: the operating hours, energy factor and days become 0, the price and the CO2
// factor are those of EnergKost and Spezco2emission; energk_schreib writes them to "energk.dat" as one line of these
// five numbers besides. A file that cannot be written is not reported.
void Energiedaten_setzen(double Strompreis, double CO2_Faktor, Energiedaten& energie);
void energk_schreib(double Strompreis, double CO2_Faktor, Energiedaten& energie);
// The file's line of a price and a CO2 factor (the other three items 0), the energy data left as they are; a price
// or factor without a value is written as an empty item, which the next start reads as a missing one.
void energk_Datei_schreiben(std::optional<double> Strompreis, std::optional<double> CO2_Faktor);

}  // namespace simulation
