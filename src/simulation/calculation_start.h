#pragma once
// The start of every annual calculation from the input form: the design-point check of the winter control,
// the annual-course dialog and the year simulation; and the print buttons, which print the protocol of the last
// calculation or, when an input has changed since, calculate first.
#include <cstdint>

#include "energy_data.h"
#include "plant/plant_record.h"
#include "refrigerant/cycle_state.h"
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
// simulation reached its results. The year simulation calls it when the dialog has not been shown yet.
bool Rech_start_Schritte(std::int16_t modus, plant::Anlage& a, Energiedaten& energie, SimulationResults& erg,
                         SimulationHost& host, refrigerant::Kreislauf& kreis);

}  // namespace simulation
