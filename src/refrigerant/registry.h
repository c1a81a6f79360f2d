#pragma once
// The refrigerant registry: one row a refrigerant, with its names and spellings, its table file, registered row
// count, GWP and every fact of it. Adding a refrigerant is its row here, its entry in the input form's list and its
// table file.
#include <cstdint>
#include <span>
#include <string_view>

#include "refrigerant_facts.h"

namespace refrigerant {

// The spellings a name is typed in, each compared exactly with the name trimmed; each list written as
// "NAME1|NAME2|...". Those of `bleiben` stay as typed, those of `umschreiben` become the usual spelling `als`.
struct Schreibweisen {
    std::string_view bleiben{};
    std::string_view umschreiben{};
    const char* als = nullptr;
};

struct Registereintrag {
    const char* name;
    const char* alias;       // nullptr: none
    const char* neuer_Name;  // the name the entry gives the refrigerant; nullptr: the name stays as given
    const char* datei;       // the saturation table's file
    std::int16_t zeilen;     // registered row count
    std::int16_t gwp;
    Schreibweisen schreibweisen;
    Stofffakten fakten{};
};

// The entry of a name or alias, compared with the name trimmed and in capitals; nullptr for a name the registry
// does not know.
const Registereintrag* KM_Register(std::string_view name);

// Every row, in the registry's order.
std::span<const Registereintrag> Registereintraege();

}  // namespace refrigerant
