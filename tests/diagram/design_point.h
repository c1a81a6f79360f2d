#pragma once
// The design point as the plant calculation leaves it, computed with the refrigerant routines: 10 kW,
// 6 K superheat at the evaporator outlet, 5 K in the suction line, 2 K subcooling.
#include <string>

namespace diagram {

void Auslegungspunkt(const std::string& name, double t0, double tc);

}  // namespace diagram
