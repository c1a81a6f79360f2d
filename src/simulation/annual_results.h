#pragma once
// The plant's annual results from the sums of the hours: the electric energy per consumer, the seasonal ratio,
// the shares of the heat demands that heat recovery covers and the fuel, money and CO2 it saves.
#include <string>

#include "hour_energies.h"
#include "simulation_results.h"

namespace simulation {

// The seasonal ratio: the load-weighted mean of the hourly efficiencies, corrected by the compressor energy the
// plant would need without free cooling over the energy all its consumers need. 0 without load or energy.
double Saisonwert(const YearSums& s, double Verd_Faktor);

// The annual figures of the sums, with the factor Verd_Faktor on the compressors' energy: every energy, the water,
// the recovered heat (at most the demand) with its shares, the efficiency range and the seasonal ratio; and the
// saving labels of the recovered heat.
Jahreswerte Jahresergebnisse(const YearSums& s, const HourPlant& anlage, double Verd_Faktor, FieldTexts& felder);

// A run without hours (the design-point method) has no annual figures: clears the seasonal ratio and the saving
// labels, so that nothing of an earlier run is shown, judged or printed as this plant's.
void Jahresergebnisse_leeren(FieldTexts& felder);

// The cost of one kWh of cold from the annual cost and the annual electric energy, kWh/a, of the annual summary;
// none when it cannot be formed.
std::optional<std::string> Kaeltepreis(double Betr_Kosten, double Saison_Wert, double kWstunden);

}  // namespace simulation
