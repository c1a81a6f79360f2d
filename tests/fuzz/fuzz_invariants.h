#pragma once
// What no calculation may show, write or print, whatever its inputs: the targets of the plant calculation check
// it after every calculation and abort at the first figure that breaks it. A figure is a finite number; an energy,
// a power, a cost, a saving or a heat is not below 0; a point's efficiency is not above the ideal (Carnot)
// efficiency of its own temperatures, and every hour's of a year lies above 0 and below it; an hour that free
// cooling carries recovers no heat; a year with a seasonal ratio draws energy; a verdict stands only on a seasonal
// ratio from a complete year and a minimum above 0, and is that ratio, rounded to 0.01, against the minimum.
#include "refrigerant/cycle_state.h"
#include "simulation/point_results.h"
#include "simulation/simulation_results.h"

namespace fuzz {

// After a cycle calculation that computed the power of its point (modes 1 answered No, 3, 5, 6, 7).
void Point_invariants(const simulation::Punktergebnis& ergebnis, const refrigerant::Kreislauf& kreis);

// After a year simulation (or its start, refused or stopped): the annual figures, the texts of the fields, the
// result grid, the verdict, and for a year with a seasonal ratio its hours and the hourly result file.
void Year_invariants(const simulation::SimulationResults& erg);

}  // namespace fuzz
