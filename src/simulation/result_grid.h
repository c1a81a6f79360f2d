#pragma once
// The result grid ERG_Spread on the results panel: the plant's annual electric energy by consumer with its
// shares, the water of a wetted condenser, the heat of heat recovery and the saving of free cooling. Each cell holds
// its text and the figure it shows: the protocol prints the rows that show a figure above 0.
#include <string>

#include "checked_plant.h"
#include "simulation_results.h"

namespace simulation {

// The empty grid: the head of the text column and the running numbers of the rows that can carry content.
plant::ResultGrid ERG_Spread_config();

// The results panel without figures, as the panel's button shows it before any run and after a run's results were
// taken off the form: the method name and the empty grid. Its visibility stays.
void Leeres_Raster(SimulationResults& erg);

// Shows the results panel with the method name and the grid of the last run's annual figures (erg.Jahr, the
// compressors' energy taken times Verd_Faktor), the shares taken of the annual energy `gesamt`, which the text
// kWstunden shows.
void Erg_fuell(const CheckedPlant& a, double Verd_Faktor, const std::string& kWstunden, double gesamt,
               SimulationResults& erg);

// The grid after a back-calculation: the rows of Erg_fuell, the shares taken of the target W, whose text kWstunden
// row 6 shows.
void Rueckrechnung_fuellen(const CheckedPlant& a, double W, const std::string& kWstunden, SimulationResults& erg);

}  // namespace simulation
