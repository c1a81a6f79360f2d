#pragma once
// Value number n of the climate record of a city, searched in the city climate file of a country.
//
// Selectors: 1 summer temperature (first level), 2 winter temperature (second level), 3 daily range,
// 4 latitude (no sign, any "S" marker removed), 5 summer temperature (second level), 6 winter temperature
// (first level), 7 altitude, 8 the humidity of the month klima.Monat_Name, 9 summer humidity (second level).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "climate/climate_state.h"
#include "platform/runtime/empty.h"

namespace climate {

// The value of a selector for a record, or for no record (nullopt: not found). Empty where there is
// nothing to return. Selector 8 runs the humidity from the record's summer value in July (h) to 80 %
// in January, month by month: Int(h + share x (80 - h)); the month is monthName compared exactly with
// the twelve month names; no record counts as h = 0.
rt::Var Klima_Wert(const std::optional<Klima_Satz>& record, std::int16_t selector, const std::string& monthName,
                   const std::array<std::string, 12>& monthNames);

// The first of the first 50 records of the city climate file of the country `land` (Klima_Datei) whose name is
// the city (both names trimmed, letter case counts); none when the file ends or holds no such record. A caller
// that asks for many values of one city (the year simulation, every hour) searches once and uses Klima_Wert.
std::optional<Klima_Satz> Klima_Satz_suchen(const std::string& land, const std::string& cityName);

// Searches the first 50 records of the country's file for the city (both names trimmed, letter case counts) and
// returns Klima_Wert of the record found, with klima.Monat_Name and the month names of the language now loaded.
rt::Var Klima_Stadt(const std::string& land, const std::string& cityName, std::int16_t selector);

}  // namespace climate
