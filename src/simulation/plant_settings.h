#pragma once
// The plant's settings that the configuration rules keep beside the fields (plant::Anlage holds them). A
// calculation starts from them and works on its own copy: a design point, an hour or a run gives back how it left
// them, and the caller keeps them for its next calculation. The gas-cooler pressure the cycle runs at is the run's
// own: it starts from the gas-cooler pressure's box (run_record.h) and never goes back into the plant.
#include <cstdint>
#include <string>

#include "plant/plant_record.h"

namespace simulation {

struct Anlageneinstellungen {
    std::string KaelteM_Name;        // the refrigerant the plant is keyed on, in its registry spelling
    std::int16_t CO2_Transkrit = 0;  // 1 while the CO2 plant runs transcritical
    std::int16_t ParaL_flag = 0;     // parallel compression of the transcritical CO2 cycle
    double pGasK_bar = 0;            // gas-cooler pressure of the cycle, bar: the run's, not the plant's
    std::int16_t VerdTyp_Nr = 0;     // compressor type code 1 to 3
    std::int16_t VerdBauart_Nr = 0;  // compressor construction code (0: the calculation takes 2)

    bool operator==(const Anlageneinstellungen&) const = default;
};

// The settings the plant holds; no gas-cooler pressure.
Anlageneinstellungen Einstellungen_der_Anlage(const plant::Anlage& a);
// The settings into the plant, but for the gas-cooler pressure.
void Einstellungen_uebernehmen(plant::Anlage& a, const Anlageneinstellungen& e);

}  // namespace simulation
