#pragma once
// One headless year for the inputs of a plant, in the current folder (a data folder, after the program's start
// has loaded its settings and texts there), and the annual figures as text.
#include <string>

#include "simulation/plant_inputs.h"
#include "simulation/simulation_results.h"

namespace year_run {

// Starts the calculation as the calculate button does, with the annual-course dialog confirmed as it opens, on
// the inputs and the values the rules keep beside them (as reading the project left them). Leaves "JG_Temp.dat",
// "energk.dat", "SPEZBK.DAT" and "ERG_TEMP.DAT" in the current folder.
simulation::SimulationResults Jahr_rechnen(const simulation::PlantInputs& eingaben);

// The annual figures: the energies per consumer, the seasonal ratio, the efficiency range, the MEPS value and
// verdict, the texts of the result fields and the result grid.
std::string Jahresbericht(const simulation::SimulationResults& erg);

}  // namespace year_run
