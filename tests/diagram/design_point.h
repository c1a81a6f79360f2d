#pragma once
// The design point as the plant calculation computes it into the cycle k (with the economiser and heat-exchanger
// flags k holds), with the refrigerant routines: 10 kW, 6 K superheat at the evaporator outlet, 5 K in the
// suction line, 2 K subcooling, in the transcritical state, parallel compression and gas-cooler pressure of the
// plant's settings `co2`.
#include <cstdint>
#include <string>

#include "refrigerant/cycle_state.h"

namespace diagram {

// The settings of a CO2 plant the form's rules keep beside its fields; all 0 for other refrigerants.
struct CO2_Einstellung {
    std::int16_t transkritisch = 0;
    std::int16_t parallel = 0;
    double pGasK_bar = 0;
};

void Auslegungspunkt(refrigerant::Kreislauf& k, const std::string& name, double t0, double tc,
                     const CO2_Einstellung& co2 = {});

}  // namespace diagram
