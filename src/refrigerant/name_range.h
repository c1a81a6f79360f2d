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

// The name in its usual spelling and the refrigerant's range, by the spellings of the registry's rows (registry.h),
// compared exactly after trimming. A name in no row's spellings keeps its spelling and gets only the upper end 65.
KM_Anwendungsbereich KM_Bereich(const std::string& name);

}  // namespace refrigerant
