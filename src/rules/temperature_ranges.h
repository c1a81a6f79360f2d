#pragma once
// The temperature ranges and the evaporator tables of the rules: the defaults of each range, the ranges each
// application range offers and the evaporator temperature difference of a size class. Range and profile texts
// are the user's language texts.
#include <string>
#include <vector>

namespace rules {

// The evaporating temperature (°C) and evaporator temperature difference (K) a range starts with; t_nutz is
// their sum. A text that is none of the five ranges gets the defaults of -6 °C.
struct RangeDefaults {
    double t0 = 0;
    double dt = 0;
};
RangeDefaults DefaultsOfRange(const std::string& range);

// The ranges an application range offers in Tempbereich, in list order, the range shown first, and whether a
// range shown before is put back.
struct OfferedRanges {
    std::vector<std::string> ranges;
    std::string shown;
    bool keeps = false;
};
OfferedRanges RangesOffered(const std::string& application);

// The evaporator temperature difference (K) of a size class in vdsize.
double EvaporatorSizeDifference(const std::string& size);

}  // namespace rules
