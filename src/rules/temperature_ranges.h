#pragma once
// The five temperature ranges and the evaporator tables of the rules: the defaults of each range, the range
// of a use temperature, the ranges each application range offers, the evaporator temperature difference of a
// size class and the refrigerant's factor on it. Range and profile texts are the user's language texts.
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

// The range of a use temperature s (°C): +10 °C from 15 on, +4 °C from 7, -6 °C from -16, -28 °C from -28,
// -40 °C below.
std::string RangeOfUseTemperature(double s);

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

// The refrigerant's factor on the evaporator temperature difference, by the refrigerant's name in capitals:
// 0.88 for ammonia and CO2, 0.92 for the hydrocarbons, 1 for every other name.
double RefrigerantFactor(const std::string& name);

}  // namespace rules
