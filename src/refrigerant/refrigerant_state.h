#pragma once
// The plant's refrigerant and cycle settings as the configuration rules keep them and the calculations read
// them: the refrigerant the plant is keyed on, its transcritical state and the compressor codes. One instance,
// `KM`; tests reset it. The state points of a calculation are values of their own (cycle_state.h).
#include <cstdint>
#include <string>

namespace refrigerant {

struct Kaeltemittel_Zustand {
    std::string KaelteM_Name;
    std::int16_t CO2_Transkrit = 0;  // 1 while a CO2 plant runs above the critical point
    std::int16_t ParaL_flag = 0;     // parallel compressor of transcritical CO2
    double pGasK_bar = 0;            // gas-cooler pressure of transcritical CO2; 0 asks for the default 95
    std::int16_t VerdTyp_Nr = 0;     // compressor type code
    std::int16_t VerdBauart_Nr = 0;  // compressor construction code
    double dtV_K = 0;                // evaporator temperature difference
};

extern Kaeltemittel_Zustand KM;

}  // namespace refrigerant
