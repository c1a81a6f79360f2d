#pragma once
// The plant's settings and reference location in the program state. The calculation takes them from the plant
// and gives them back in its results; the windows that still read them from the refrigerant and climate state
// (the diagram, the design defaults, the chart, the annual course) and the reference location the year reads
// get them here, when the input form shows a plant and after each calculation.
#include "plant/plant_record.h"
#include "plant_settings.h"

namespace simulation {

// The plant's settings into the refrigerant state, and as it holds them.
void Einstellungen_einsetzen(const Anlageneinstellungen& e);
Anlageneinstellungen Einstellungen_jetzt();

// The plant settings and the reference location of the plant into the refrigerant and climate state.
void Anlage_einsetzen(const plant::Anlage& a);
// The same from the program state into the plant.
void Anlage_nachfuehren(plant::Anlage& a);

}  // namespace simulation
