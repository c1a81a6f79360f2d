#pragma once
// Figures no plant can have: an energy, a power or a heat that is negative or no finite number, an efficiency
// above the ideal (Carnot) efficiency of its own temperatures. The year simulation checks every hour before it
// goes on and the year before it writes, shows or prints anything; where a figure lies outside, the run stops
// with the message these give, and no verdict is shown.
#include <optional>
#include <string>

#include "hour_energies.h"

namespace simulation {

// The hour's efficiency, its powers and its recovered heat. EER_Carnot is the ideal efficiency of the hour's
// temperatures (0: no bound). `stunde` names the hour in the message ("Januar, 5h").
std::optional<std::string> HourOutOfBounds(const HourPoint& p, const HourValues& v, double EER_Carnot,
                                           const std::string& stunde);

// The seasonal ratio the year would have with every hour with load at its ideal efficiency: the sum of those
// efficiencies times load fraction times days (Summe_Carnot) in place of the hours' own, the free-cooling saving
// credited as the seasonal ratio credits it. No seasonal ratio of the year can lie above it.
double Ideal_Saisonwert(const YearSums& s, double Summe_Carnot, double Verd_Faktor);

// The year's energies per consumer, its free-cooling saving, its water and recovered heat, and the seasonal ratio,
// which can lie no higher than Saison_ideal, the ideal seasonal ratio above (0: no bound).
std::optional<std::string> YearOutOfBounds(const YearSums& s, double Saison_Wert, double Saison_ideal);

// The annual cost of the summary.
std::optional<std::string> CostOutOfBounds(double Betr_Kosten);

}  // namespace simulation
