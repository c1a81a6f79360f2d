#pragma once
// The design point of a plant record: the cycle calculation on the plant, with its settings handed to the
// calculation and taken back, and the values the calculation gives the plant (the annual electric energy, the
// winter control). The input form and the plant without a window both calculate it so.
#include <cstdint>

#include "plant/plant_record.h"
#include "simulation/calculation_host.h"
#include "simulation/point_results.h"

namespace rules {

// The cycle of the plant in a mode of simulation::Kreis_Rech at 100 % load, after the CO2 state has followed Tc.
// The result texts the calculation gave stay in `ergebnis`; those of the plant's own fields are in the plant.
// False when the calculation stopped with a message.
bool Auslegungspunkt(plant::Anlage& a, std::int16_t modus, simulation::CalculationHost& host,
                     simulation::PointResults& ergebnis);

// The design point as the fan-power rule refreshes it while the plant is edited (mode 7, without a message): a
// plant that cannot be calculated yet (no refrigerant, a box the calculation's start would refuse, a temperature
// outside its tables) is left as it is. False when it was not calculated.
bool Auslegungspunkt_still(plant::Anlage& a, simulation::CalculationHost& host, simulation::PointResults& ergebnis);

// The results of a calculation that are fields of the plant: the annual electric energy, the winter control.
void Punkt_uebernehmen(plant::Anlage& a, const simulation::PointResults& ergebnis);

// The COP that the last design point left.
double Letztes_Auslegungs_COP();

}  // namespace rules
