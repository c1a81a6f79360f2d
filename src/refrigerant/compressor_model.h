#pragma once
// The compressor model: discharge temperature of a compression and the factors it hangs on.
#include <cstdint>

#include "cycle_state.h"
#include "fluid.h"

namespace refrigerant {

// Discharge temperature in K of a compression from p1 to p2 (bar absolute) with the suction-gas
// temperature T1 (K) and the compression exponent n. x is the compressor power in kW as a measure
// of its size. Reads the fluid's name, and of the cycle Kreis_Zustand.tc_K, CO2_Transkrit, VerdTyp_Nr and
// VerdBauart_Nr.
double Verd_Endtemp(const Fluid& fluid, const Kreislauf& k, double x, double p1, double p2, double T1, double n);

// Size factor of the temperature rise for a compressor of x kW with the construction code `bauart`; at most 1.52.
double Verd_Groesse_Faktor(int16_t bauart, double x);

// Construction factor of the plant calculation: 1.28 for code 2, 1.4 for code 3, 1.14 otherwise.
double Bauart_Faktor_find(int16_t bauart);

}  // namespace refrigerant
