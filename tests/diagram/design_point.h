#pragma once
// The design point as the plant calculation computes it into the cycle k (with the economiser and heat-exchanger
// flags k holds), with the refrigerant routines: 10 kW, 6 K superheat at the evaporator outlet, 5 K in the
// suction line, 2 K subcooling, in the transcritical state and at the gas-cooler pressure of the plant's
// refrigerant settings (refrigerant::KM), whose refrigerant becomes the name in its usual spelling.
#include <string>

#include "refrigerant/cycle_state.h"

namespace diagram {

void Auslegungspunkt(refrigerant::Kreislauf& k, const std::string& name, double t0, double tc);

}  // namespace diagram
