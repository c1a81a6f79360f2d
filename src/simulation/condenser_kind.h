#pragma once
// The condenser types of the input form's list, recognised by their texts, which the form builds from the
// words of the user's language.
#include <string>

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

// The type of a Vfl_typ text, compared exactly.
Verfluessigerart Verfluessigerart_von(const std::string& Vfl_typ);

}  // namespace simulation
