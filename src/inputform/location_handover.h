#pragma once
// The plant's reference location in the climate state, where the annual-course dialog, the protocol and the
// results charts read it: put there when the input form shows a plant, and taken back into the plant after each
// calculation, whose dialog may have changed it.
#include "plant/plant_record.h"

namespace inputform {

// The plant's reference location into the climate state.
void Standort_einsetzen(const plant::Anlage& a);
// The reference location of the climate state into the plant.
void Standort_nachfuehren(plant::Anlage& a);

}  // namespace inputform
