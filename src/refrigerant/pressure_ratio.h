#pragma once
// Optimum pressure ratio of a refrigerant: where the compressor model's pressure-ratio
// efficiency reaches 1.
#include <string_view>

namespace refrigerant {

// The optimum pressure ratio of the refrigerant the name names (rt::Gleicher_Eintrag: without surrounding blanks,
// in any case, as the registry takes a name); 4.35 for a name the table does not know.
double KM_Druckverh_opt(std::string_view name);

}  // namespace refrigerant
