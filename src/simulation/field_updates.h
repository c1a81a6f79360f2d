#pragma once
// Collecting the field texts that several cycle calculations of one call write.
#include "point_results.h"

namespace simulation {

// Every field that `von` sets is set in `nach` to the same text; the others stay as they are.
void Uebernehmen(const PointResults& von, PointResults& nach);

}  // namespace simulation
