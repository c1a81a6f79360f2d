#pragma once
// The usual spelling of a refrigerant name and its application range.
#include <cstdint>
#include <optional>
#include <string>

namespace refrigerant {

struct KM_Anwendungsbereich {
    std::string Name;                     // the usual spelling, or the name as given
    std::optional<std::int16_t> tMin_KM;  // the range, °C; no lower end for a name that is not known
    std::int16_t tMax_KM = 65;
};

// The variant spellings of the name (compared exactly after trimming) rewritten to one spelling, and the
// refrigerant's range. A name that is not known keeps its spelling and gets only the upper end 65.
KM_Anwendungsbereich KM_Bereich(const std::string& name);

}  // namespace refrigerant
