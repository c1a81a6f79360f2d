#pragma once
// The annual figures of a year simulation, under the names the engine uses: the plant's results record holds them
// (plant/plant_results.h).
#include "plant/plant_results.h"

namespace simulation {

using plant::Jahresenergie;
using plant::Jahreswerte;

}  // namespace simulation
