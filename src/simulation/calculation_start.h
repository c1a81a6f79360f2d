#pragma once
// The start of every annual calculation from the input form: the design-point check of the winter control,
// the annual-course dialog and the year simulation; and the print buttons, which print the protocol of the last
// calculation or, when an input has changed since, calculate first.
#include <cstdint>
#include <optional>

#include "checked_plant.h"
#include "energy_data.h"
#include "plant/plant_record.h"
#include "refrigerant/cycle_state.h"
#include "run_record.h"
#include "simulation_host.h"
#include "simulation_results.h"

namespace simulation {

// modus 1: the annual calculation after the dialog (the calculate buttons); 0: the dialog only (the profile
// buttons). Runs on the inputs as they are now; refused (false) while a run is in progress. The plant's settings
// as the calculation left them are in erg.Einstellungen.
bool Rech_start(std::int16_t modus, const plant::Anlage& a, Energiedaten& energie, SimulationResults& erg,
                SimulationHost& host);

// The print buttons: the protocol when no input changed since the last calculation, otherwise the calculation
// (nothing is printed then). Refused while a run is in progress. True when it calculated.
bool Drucken_oder_Rechnen(const plant::Anlage& a, Energiedaten& energie, SimulationResults& erg,
                          SimulationHost& host);

// The width of the progress bar at month prog for a frame `rahmen` wide, in single precision.
float Rech_prog_bar_Breite(std::int16_t prog, double rahmen);

// The steps of the calculation start on the run's own copy of the inputs and its own cycle; true when a year
// simulation reached its results. The back-calculation calls it for a year that needs an annual course.
bool Rech_start_Schritte(std::int16_t modus, plant::Anlage& a, Energiedaten& energie, SimulationResults& erg,
                         SimulationHost& host, refrigerant::Kreislauf& kreis);

// The beginning of a run of the calculate command or the back-calculation: false while a run is in progress (a
// second start is refused); otherwise the run is marked as in progress and the figures and answers of the
// previous call are cleared.
bool Lauf_beginnen(SimulationResults& erg);

// The plant as the gate admitted it, and the run that goes on from its design point.
struct AdmittedRun {
    CheckedPlant Anlage;
    RunRecord Lauf;
};

// The gate every road to an annual figure passes: the calculation start's steps before the annual course, and each
// year of the back-calculation. The inputs must pass the input check (input_check.h) and the refrigerant must be
// one the program takes; the design point is computed, at the gas-cooler pressure of its box, and the winter
// control must not lie below the lowest condensing temperature the compressor allows. The plant as the gate
// admitted it, with its run holding the settings the design point left (which the plant `a` takes too, but for
// the gas-cooler pressure); nothing, after the message that refuses, with erg.Start_abgelehnt set. The design
// point's figures are in erg either way.
std::optional<AdmittedRun> AdmitCalculation(plant::Anlage& a, Energiedaten& energie, SimulationResults& erg,
                                            SimulationHost& host, refrigerant::Kreislauf& kreis);

// The lowest whole degree of the winter control the gate accepts for the plant `a` as typed, where it refuses the
// winter control `a` holds; nothing where it does not refuse it, or refuses the plant for another reason first.
std::optional<double> Tiefste_Winterregelung_der_Anlage(const plant::Anlage& a, const Energiedaten& energie,
                                                       SimulationHost& host);

// The calculation start's steps after its gate: the annual-course dialog and, for modus 1 and a confirmed course,
// the year of the plant `geprueft` the gate admitted for `a`, on its run `lauf`. The location, the application
// range and the brine circuit the course confirms go into `a` and into the run; the settings and the ranges the
// year leaves go back into `a`. True when a year simulation reached its results.
bool AnnualCourseAndYear(std::int16_t modus, plant::Anlage& a, const CheckedPlant& geprueft, RunRecord& lauf,
                         Energiedaten& energie, SimulationResults& erg, SimulationHost& host,
                         refrigerant::Kreislauf& kreis);

// The settings and the ranges a year left in its run, into the plant it was admitted for.
void TakeBackFromYear(plant::Anlage& a, const RunRecord& lauf);

// Whether the annual course confirmed last was made for the plant's application range and location, so that a
// year may run on it without asking for it again.
bool Jahresgang_gilt(const plant::Anlage& a, const SimulationResults& erg);

}  // namespace simulation
