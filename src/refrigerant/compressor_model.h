#pragma once
// The compressor model: discharge temperature of a compression and the factors it hangs on.
#include <cstdint>

namespace refrigerant {

// Discharge temperature in K of a compression from p1 to p2 (bar absolute) with the suction-gas
// temperature T1 (K) and the compression exponent n. x is the compressor power in kW as a measure
// of its size. Reads KM.KaelteM_Name, KM.Kreis_Zustand.tc_K, KM.CO2_Transkrit, KM.VerdTyp_Nr and
// KM.VerdBauart_Nr.
double Verd_Endtemp(double x, double p1, double p2, double T1, double n);

// Size factor of the temperature rise for a compressor of x kW, by KM.VerdBauart_Nr; at most 1.52.
double Verd_Groesse_Faktor(double x);

// Construction factor of the plant calculation: 1.28 for code 2, 1.4 for code 3, 1.14 otherwise.
double Bauart_Faktor_find(int16_t bauart);

}  // namespace refrigerant
