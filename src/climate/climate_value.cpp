/*
 * Turns a found climate record into the number that a selector asks for. Most selectors convert
 * one item of the record. Selector 4 strips a southern marker from the latitude. Selector 8
 * derives a month's humidity from the summer humidity using kWinterShare.
 */
#include <string>

#include "climate/city_climate_lookup.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/text_functions.h"

namespace climate {

namespace {

double Latitude(const std::string& item) {
    std::string text = rt::LTrim(item);
    // Only a leading "S" or "s" after leading blanks is dropped, so "S33.9" gives 33.9 with no
    // sign.
    if (!text.empty() && (text[0] == 'S' || text[0] == 's')) text.erase(0, 1);
    return rt::NumberOf(text);
}

// Share of (80 - h) added in month m (1 to 12); July is h itself.
constexpr std::array<double, 13> kWinterShare = {0, 1, 0.86, 0.67, 0.5, 0.34, 0.17, 0, 0.17, 0.34, 0.5, 0.67, 0.86};

rt::Var MonthHumidity(const rt::Var& h, const std::string& monthName, const std::array<std::string, 12>& names) {
    // January first, then the pairs that share a value, July last: the first name that matches wins.
    constexpr int order[] = {1, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7};
    for (int m : order) {
        if (monthName != names[m - 1]) continue;
        if (m == 7) return h;
        // With h = 40 in March (share 0.67): 40 + 0.67 x 40 = 66.8, and rt::Int gives 66. January
        // always gives 80.
        return rt::Int(static_cast<double>(h) + kWinterShare[m] * (80 - static_cast<double>(h)));
    }
    return rt::Empty;
}

}  // namespace

rt::Var Klima_Wert(const std::optional<Klima_Satz>& record, std::int16_t selector, const std::string& monthName,
                   const std::array<std::string, 12>& monthNames) {
    if (selector == 8) {
        // Selector 8 is handled before the record check, so even with no record the months still
        // get values, counted from an empty h.
        const rt::Var h = record ? rt::Var(rt::NumberOf((*record)[rF_Sommer_1])) : rt::Var();
        return MonthHumidity(h, monthName, monthNames);
    }
    // Every selector except 8 gives Empty when there is no record.
    if (!record) return rt::Empty;
    const Klima_Satz& r = *record;
    switch (selector) {
        case 1: return rt::NumberOf(r[t_Sommer_1]);
        case 2: return rt::NumberOf(r[t_Winter_2]);
        case 3: return rt::NumberOf(r[dt_Tag]);
        case 4: return Latitude(r[Breite]);
        case 5: return rt::NumberOf(r[t_Sommer_2]);
        case 6: return rt::NumberOf(r[t_Winter_1]);
        case 7: return rt::NumberOf(r[Hoehe]);
        case 9: return rt::NumberOf(r[rF_Sommer_2]);
        default: return rt::Empty;
    }
}

}  // namespace climate
