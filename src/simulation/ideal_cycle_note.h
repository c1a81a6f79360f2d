#pragma once
// What is said beside a year's figures where the method's factors rate hours at or above the ideal (Carnot)
// efficiency of their temperatures: those figures are the method's, which the funding programme relies on, and they
// stand; the note says how many hours it concerns and their share of the year's cold.
#include <string>

namespace simulation {

// The note in the program's language for `stunden` hours carrying `anteil` % of the year's cold; empty without such
// an hour.
std::string Carnot_Hinweis(int stunden, double anteil);

}  // namespace simulation
