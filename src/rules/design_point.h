#pragma once
// The design point of a plant record: the cycle calculation on the plant, with its settings handed to the
// calculation and taken back, and the values the calculation gives the plant (the annual electric energy, the
// winter control). The input form and the plant without a window both calculate it so, each with the energy data
// and the design point's figures it keeps.
#include <cstdint>

#include "plant/plant_record.h"
#include "refrigerant/cycle_state.h"
#include "simulation/calculation_host.h"
#include "simulation/cycle_calculation.h"
#include "simulation/energy_data.h"
#include "simulation/input_check.h"
#include "simulation/point_results.h"

namespace rules {

// The cycle of the plant in a mode of simulation::Kreis_Rech at 100 % load (winter: the answer to the winter
// question of mode 1), after the CO2 state has followed Tc, computed into `kreis`. The calculation takes the plant
// as the input check admits it then, for the caller's `umfang`: a command, whose own check has said what refuses
// the plant, or a rule, whose design point may find a box it is about to fill blank. The figures the caller put in
// `ergebnis` stay where the call forms none; the result texts the calculation gave stay in `ergebnis`, those of
// the plant's own fields and the plant's settings as the call left them are in the plant. False when the check
// refuses the plant or the calculation stopped with a message.
bool Auslegungspunkt(plant::Anlage& a, std::int16_t modus, bool winter, simulation::Umfang umfang,
                     simulation::Energiedaten& energie, refrigerant::Kreislauf& kreis,
                     simulation::CalculationHost& host, simulation::Punktergebnis& ergebnis);

// The design point as the fan-power rule refreshes it while the plant is edited (mode 7, without a message): a
// plant that cannot be calculated yet (no refrigerant, a box the calculation's start would refuse, a temperature
// outside its tables, a table that is not as shipped) is left as it is. Where the method gives the design point no
// result (close under CO2's critical point the compressor model's law gives no positive work; a transcritical outlet
// no colder than the evaporator), the plant's hour of the year at full load and the design condensing temperature,
// which the year holds where it must, gives ergebnis.Werte.EER_Punkt alone. False when neither was calculated.
bool Auslegungspunkt_still(plant::Anlage& a, simulation::Energiedaten& energie, simulation::CalculationHost& host,
                           simulation::Punktergebnis& ergebnis);

// The results of a calculation that are fields of the plant: the annual electric energy, the winter control.
void Punkt_uebernehmen(plant::Anlage& a, const simulation::PointResults& ergebnis);

}  // namespace rules
