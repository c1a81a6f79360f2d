#pragma once
// One headless year for a plant, in the current folder (a data folder, after the program's start
// has loaded its settings and texts there), and the annual figures as text.
#include <string>

#include "plant/plant_record.h"
#include "simulation/simulation_results.h"

namespace year_run {

// Whether the calculation's check takes the plant's inputs; otherwise its message has said why, with the values it
// names narrowed as the calculate button narrows them.
bool Eingaben_annehmen(const plant::Anlage& anlage);

// Starts the calculation as the calculate button does, with the annual-course dialog confirmed as it opens, on
// the plant as reading the project left it. Leaves "JG_Temp.dat",
// "energk.dat", "SPEZBK.DAT" and "ERG_TEMP.DAT" in the current folder.
simulation::SimulationResults Jahr_rechnen(const plant::Anlage& anlage);

// The method, when the run chose one, and the hours left out, if any; then, for a run with a seasonal ratio, the
// annual figures: the energies per consumer, the seasonal ratio, the efficiency range, the MEPS value and verdict
// (or none), the texts of the result fields and the result grid. A run without a seasonal ratio prints no annual
// figure.
std::string Jahresbericht(const simulation::SimulationResults& erg);

}  // namespace year_run
