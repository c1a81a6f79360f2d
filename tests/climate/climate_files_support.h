#pragma once
// Helpers of the climate file tests: a fresh climate state and text data files written item by item.
#include <array>
#include <string>
#include <vector>

#include "climate/climate_state.h"

namespace climate {

namespace climate_test {

// Clears the climate state and the captions, and gives the captions the climate routines show German values
// (the settings name no language).
void ResetClimate();

// The captions of the twelve month names.
void SetMonthNames(const std::array<std::string, 12>& namen);

// File content: every item quoted on a line of its own, CR LF, Windows-1252.
std::string QuotedLines(const std::vector<std::string>& items);

// The items of a city climate file: each record its ten items, then empty records up to 50.
std::string CityFile(const std::vector<Klima_Satz>& records);

// The lines of a file (without their CR LF), decoded to UTF-8.
std::vector<std::string> Lines(const std::string& path);

}  // namespace climate_test

}  // namespace climate
