#pragma once
// The temperature ranges and the evaporator tables of the rules: the defaults of each range, the ranges each
// application range offers and the evaporator temperature difference of a size class.
#include <vector>

#include "plant/plant_record.h"

namespace rules {

// The evaporating temperature (°C) and evaporator temperature difference (K) a range starts with; t_nutz is
// their sum. A choice that is none of the five ranges gets the defaults of -6 °C.
struct RangeDefaults {
    double t0 = 0;
    double dt = 0;
};
RangeDefaults DefaultsOfRange(const plant::Wahl& range);

// The ranges an application range offers in Tempbereich (places of the ranges' list) in list order, the range
// shown first, and whether a range shown before is put back.
struct OfferedRanges {
    std::vector<int> ranges;
    int shown = 0;
    bool keeps = false;
};
OfferedRanges RangesOffered(const plant::Wahl& application);

// The evaporator temperature difference (K) of a size class in vdsize.
double EvaporatorSizeDifference(const plant::Wahl& size);

}  // namespace rules
