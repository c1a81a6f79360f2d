#pragma once
// What is said of a plant's results in the program's language: the verdict on its seasonal ratio, a plant without a
// minimum to be judged against, and the hours the method rates above the ideal cycle. The results panel and the
// protocol say the same.
#include <string>
#include <vector>

#include "plant_results.h"

namespace plant {

// The verdict's sentences, whether the seasonal ratio reaches the minimum or not: the protocol prints one a line,
// the results panel joins the first two.
std::vector<std::string> Urteil_Zeilen(bool erfuellt);

// What is said of a plant that has no minimum to be judged against.
std::string Kein_Nachweis();

// What is said beside a year's figures where the method's factors rate hours at or above the ideal (Carnot)
// efficiency of their temperatures: those figures are the method's, which the funding programme relies on, and they
// stand; the note says how many hours it concerns and their share of the year's cold. The note for `stunden` hours
// carrying `anteil` % of the year's cold; empty without such an hour.
std::string Carnot_Hinweis(int stunden, double anteil);

// What is said beside a year's figures where the head-pressure control held hours above the condensing pressure
// their air or water gave, at the lowest the plant runs at: of the hours that condense, how many and the highest
// condensing temperature they were held at; of transcritical hours, whose gas-cooler pressure the valve raised, how
// many and the highest gas-cooler pressure and outlet temperature they ran at, each outlet named by the caption the
// form shows for it. A year with both kinds says both; empty without such an hour.
std::string Gehalten_Hinweis(const Jahreswerte& j);

// Where the results panel's note sends the user: the table of hourly results, which marks those hours in orange.
std::string Carnot_Tabelle();

// What the orange cells of the table of hourly results mean, written under the table.
std::string Carnot_Legende();

}  // namespace plant
