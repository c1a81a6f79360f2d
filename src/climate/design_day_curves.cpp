#include "climate/design_day_curves.h"

#include <array>
#include <stdexcept>

#include "climate/climate_state.h"
#include "platform/runtime/rounding.h"

namespace climate {

namespace {

// Share of the daily range by which each hour lies below the 15:00 value (hour 15 is the 15:00 value).
constexpr std::array<double, 25> kBelowPeak = {0,    0.70, 0.80, 0.90, 0.97, 1,    0.99, 0.92, 0.84,
                                               0.74, 0.64, 0.51, 0.38, 0.18, 0.04, 0,    0.01, 0.04,
                                               0.11, 0.18, 0.26, 0.34, 0.42, 0.53, 0.61};

// Load share of each hour in percent; the day adds up to 900.
constexpr std::array<int, 25> kLoadShare = {0,  10, 10, 5,  5,  0,  5,  10, 15, 25, 35, 50, 60,
                                            75, 90, 100, 90, 75, 60, 50, 40, 30, 25, 20, 15};

void CheckHour(std::int16_t hour) {
    if (hour < 0 || hour > 24) throw std::out_of_range("Subscript out of range");
}

}  // namespace

rt::Var Tagesgang_T(const rt::Var& t15, const rt::Var& /*t5*/, const rt::Var& range, std::int16_t hour) {
    CheckHour(hour);
    if (hour == 0) return rt::Empty;
    if (hour == 15) return t15;
    return static_cast<double>(t15) - static_cast<double>(range) * kBelowPeak[hour];
}

rt::Var Lastprofil_h(std::int16_t hour) {
    CheckHour(hour);
    if (hour == 0) return rt::Empty;
    return static_cast<double>(kLoadShare[hour]);
}

void Spannen_fuell(double peak, double base) {
    auto& s = klima.Monat_Spanne;
    s[1] = peak - base;
    const double shares[] = {0.85, 0.65, 0.5, 0.3, 0.1};
    for (int k = 2; k <= 6; ++k) s[k] = rt::Int(s[1] * shares[k - 2]);
    s[7] = 0;
}

}  // namespace climate
