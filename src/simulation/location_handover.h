#pragma once
// The plant's reference location in the climate state, where the annual-course dialog lets the user pick it and
// the year reads it: put there when the input form shows a plant or a project is read without the form, and taken
// back into the plant after each calculation.
#include "plant/plant_record.h"

namespace simulation {

// The plant's reference location into the climate state.
void Standort_einsetzen(const plant::Anlage& a);
// The reference location of the climate state into the plant.
void Standort_nachfuehren(plant::Anlage& a);

}  // namespace simulation
