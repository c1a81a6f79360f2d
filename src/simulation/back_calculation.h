#pragma once
// The back-calculation of the refrigerating capacity from a known annual electric energy: a year at 100 kW,
// the capacity scaled from its energies, a second year at that capacity, and the energy breakdown against the
// target in the result grid.
#include "energy_data.h"
#include "plant/plant_record.h"
#include "simulation_host.h"
#include "simulation_results.h"

namespace simulation {

// The target is the kWstunden box as the gate admits it; the form calls it on Enter there when the target is above 0.
// Each of the two years passes the gate of the calculation start (AdmitCalculation) and refuses what the calculate
// command refuses.
// A target that leaves no capacity above 0 is refused with a message, and Q0 keeps its text. Refused (false) while a
// run is in progress. The plant's settings as the two years left them are in erg.Einstellungen.
bool Q0_Rueckrech(const plant::Anlage& a, Energiedaten& energie, SimulationResults& erg, SimulationHost& host);

}  // namespace simulation
