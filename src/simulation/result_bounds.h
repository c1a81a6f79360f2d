#pragma once
// Figures no plant can have: an energy, a power or a heat that is negative or no finite number, an efficiency that
// shows as 0, a year with load that draws no energy.
// The year simulation checks every hour before it goes on and the year before it writes, shows or prints
// anything; where a figure lies outside, the run stops with the message these give, and no verdict is shown.
//
// The seasonal ratio needs no bound of its own: it is the load-weighted mean of the hours' efficiencies times the
// compressor energy the year would draw without free cooling over the energy all its consumers draw, every one of
// them checked here.
#include <optional>
#include <string>

#include "hour_energies.h"
#include "plant/field_table.h"

namespace simulation {

// The hour's efficiency, its powers and its recovered heat; the efficiency lies above 0 as shown (0.005 or more).
// `stunde` names the hour in the message ("Januar, 5h").
std::optional<std::string> HourOutOfBounds(const HourPoint& p, const HourValues& v, const std::string& stunde);

// The year's energies per consumer, its free-cooling saving, its water and recovered heat, and the seasonal ratio;
// a year with load draws energy.
std::optional<std::string> YearOutOfBounds(const YearSums& s, double Saison_Wert);

// A wetted condenser's water is calculated with the free-cooling difference, on or off; where that difference
// leaves the heat the water takes as it evaporates at 0 or below, the message names the box and what it holds.
std::string Wasser_nicht_berechenbar(const std::string& dt_freeC);

// A year with `stunden` hours whose cycle cannot be computed ends without a result: the message says so and, where
// one was found, the value of the box `feld` (as it holds `text` now) with which every hour computes.
std::string Stunden_nicht_berechenbar(int stunden, const plant::Feld& feld, const std::string& text,
                                      std::optional<double> wert);

// The annual cost of the summary.
std::optional<std::string> CostOutOfBounds(double Betr_Kosten);

}  // namespace simulation
