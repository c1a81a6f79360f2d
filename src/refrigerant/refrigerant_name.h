#pragma once
// How the refrigerant routines form a key from a refrigerant name.
#include <string>
#include <string_view>

namespace refrigerant {

// The name in capitals (letters a to z).
std::string KM_gross(std::string_view name);

// The usual key: without leading and trailing blanks, in capitals.
std::string KM_Schluessel(std::string_view name);

// True when key equals one of the names of a list written as "NAME1|NAME2|..."; an empty list holds none.
bool KM_in_Liste(std::string_view liste, std::string_view key);

}  // namespace refrigerant
