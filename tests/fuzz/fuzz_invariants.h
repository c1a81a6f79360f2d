#pragma once
// What no calculation may show, write or print, whatever its inputs: the targets of the plant calculation check
// it after every calculation and abort at the first figure that breaks it. A figure is a finite number; an energy,
// a power, a cost, a saving or a heat is not below 0; a compressor works no less than isentropic compression of
// its mass flow before the method's factors, where the refrigerant's table gives that work; a year whose hours
// reached its end has no hour left out, every hour with load stands (its condensation above its evaporation, its
// cycle's own efficiency below the ideal (Carnot) efficiency of its temperatures, positive work from the compressor
// model's law, an efficiency that shows above 0, no flow of its refrigerant below 0, an expansion that starts below the
// saturated vapour at its evaporating pressure), every hour without load has
// none, and every hour whose efficiency reaches the ideal efficiency through the method's factors is counted, with its
// share of the year's cold, and said; no hour is held whose own cycle stood (a held hour's reason is borne out by its
// own cycle's figures), and the held hours are counted and said; a year with an hour that does not stand has no
// figures; the hourly result file writes the results' hours; an hour that free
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
