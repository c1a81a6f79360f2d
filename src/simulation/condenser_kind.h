#pragma once
// The condenser types of the input form's list.
#include "plant/plant_record.h"

namespace simulation {

enum class Verfluessigerart {
    LA,  // air-cooled, outdoors
    LI,  // air-cooled, indoors
    FA,  // second air-cooled family, outdoors
    FI,  // second family, indoors
    LD,  // air-cooled with wetted (adiabatic) air
    FD,  // second family, adiabatic
    KT,  // cooling tower
    W,   // water-cooled
    KB,  // cascade, booster direct
    KI,  // cascade, indirect
    Andere,
};

// The type of the plant's condenser choice. The air-cooled types of the first family count with the word the
// condenser caption shows just now: with the condenser word while it shows that, with the gas-cooler word while a
// transcritical CO2 plant has it show that; the same types with the other word, a text that is no entry and the
// empty item are another kind.
Verfluessigerart Verfluessigerart_von(const plant::Wahl& Vfl_typ);

}  // namespace simulation
