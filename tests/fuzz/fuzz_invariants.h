#pragma once
// What no calculation may show, write or print, whatever its inputs: the targets of the plant calculation check
// it after every calculation and abort at the first figure that breaks it. A figure is a finite number; an energy,
// a power, a cost or a heat is not below 0; an efficiency is not above the ideal (Carnot) efficiency of its own
// temperatures; a verdict stands only on a seasonal ratio from a complete year.
#include "refrigerant/cycle_state.h"
#include "simulation/point_results.h"
#include "simulation/simulation_results.h"

namespace fuzz {

// After a cycle calculation that computed the power of its point (modes 1 answered No, 3, 5, 6, 7).
void Point_invariants(const simulation::Punktergebnis& ergebnis, const refrigerant::Kreislauf& kreis);

// After a year simulation (or its start, refused or stopped): the annual figures, the texts of the fields, the
// result grid, the verdict, and the hourly result file when the run wrote one.
void Year_invariants(const simulation::SimulationResults& erg);

}  // namespace fuzz
