#pragma once
// The condenser types of the input form's list.
#include <vector>

#include "plant/field_table.h"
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

// The type of the plant's condenser choice, by its entry alone: the air-cooled types of the first family are the
// same type whether their entry carries the condenser word or the gas-cooler word, whatever word the captions
// show just now; a text that is no entry and the empty item are another kind.
Verfluessigerart Verfluessigerart_von(const plant::Wahl& Vfl_typ);

// Whether the cooling-water box holds an upper stage's temperature, which the form captions as the condensing
// temperature: a cascade's or booster's, and the water-cooled condenser's that the cascade plant type picks.
bool Obere_Stufe(const plant::Anlage& a);

// The boxes the rules derive the plant's condensing temperature from: the cooling water or upper stage, an indoor
// condenser's room, and the condenser's difference wherever it takes part (all but the booster).
std::vector<plant::Ort> Boxen_der_Verfluessigung(const plant::Anlage& a);

}  // namespace simulation
