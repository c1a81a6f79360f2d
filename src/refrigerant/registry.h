#pragma once
// The refrigerant registry: table file, registered row count, GWP and the facts of a refrigerant name.
#include <cstdint>
#include <string_view>

#include "refrigerant_facts.h"

namespace refrigerant {

struct Registereintrag {
    const char* name;
    const char* alias;       // nullptr: none
    const char* neuer_Name;  // the name the entry gives the refrigerant; nullptr: the name stays as given
    const char* datei;       // the saturation table's file
    std::int16_t zeilen;     // registered row count
    std::int16_t gwp;
    Stofffakten fakten{};
};

// The entry of a name or alias, compared with the name trimmed and in capitals; nullptr for a name the registry
// does not know.
const Registereintrag* KM_Register(std::string_view name);

}  // namespace refrigerant
