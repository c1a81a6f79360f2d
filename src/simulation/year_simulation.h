#pragma once
// The year simulation: one representative day per month, hour by hour, with the plant's cycle computed for
// every hour; it writes the hourly result file, stores the annual results, fills the result grid and runs the
// MEPS test. The calculation start and the back-calculation run it.
#include <optional>

#include "annual_course_input.h"
#include "checked_plant.h"
#include "energy_data.h"
#include "point_results.h"
#include "refrigerant/cycle_state.h"
#include "run_record.h"
#include "simulation_host.h"
#include "simulation_results.h"

namespace simulation {

// Runs the year for the plant `a` as the calculation start admitted it, on the annual course confirmed before, whose
// location and application the run's record `lauf` holds: the run writes the ranges it derives and the plant's
// settings as it goes on with them into `lauf`, never into the plant. Its hours compute their cycles in the run's own
// `kreis` with the caller's energy data. True when the run reached its results; false when the refrigerant was
// refused or the run stopped with a message, among them a year with hours that do not stand, whose message names a
// values that compute (kept in erg.Werte_die_rechnen) or what the plant needs.
bool Jahres_Sim(const CheckedPlant& a, RunRecord& lauf, Energiedaten& energie, SimulationResults& erg,
                SimulationHost& host, refrigerant::Kreislauf& kreis);

// A dry run of the year on the plant as the calculation start admitted it, with a copy of its run, on the annual
// course confirmed before or, where one is given, on the course `jahr`: it writes no file (no hourly results, no
// energy data) and ends at the first hour that does not stand, saying nothing of it; of the annual summary's design
// point it says what a run would say, for the caller to count as a refusal.
struct Probejahr {
    bool steht = false;  // every hour stands and the year's figures lie within their bounds
    std::optional<Stundenmangel> mangel;  // why the hour it ended at does not stand
};
Probejahr Jahr_probieren(const CheckedPlant& a, RunRecord lauf, Energiedaten energie,
                         const AnnualCourse* jahr = nullptr);

}  // namespace simulation
