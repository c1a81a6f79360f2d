#pragma once
// The energy, cost and CO2 summary that ends every power calculation of the cycle calculation.
#include <cstdint>

#include "plant_numbers.h"
#include "point_results.h"

namespace simulation {

// Applies the refrigerant factor of the plant's numbers z to the compressor power P (kW; not in mode 7), then forms the annual energy, the
// cost (Betr_Kosten) and the CO2 into the point's figures and fields. Mode 5 takes the annual electric energy
// E_Jahr of the year simulation; mode 6 stops after the refrigerant factor; every other mode takes P with the
// operating hours per day H (24 for continuous operation), the days per year D and the energy factor F, and also
// forms the point's efficiency (EER_Punkt, EER_Std, LeistZ) of the refrigerating capacity Q0_kW. preis is the
// price per kWh, co2 the kg CO2 per kWh. A field whose value cannot be formed (no energy, no efficiency) is
// cleared.
void Energie_Kosten(double& P, double Q0_kW, double H, double D, double preis, double F, double co2,
                    std::int16_t modus, const Anlagenzahlen& z, Punktergebnis& ergebnis, double E_Jahr = 0);

}  // namespace simulation
