#pragma once
// The fixed daily shapes of the year simulation: the outdoor temperature and the load share of each hour,
// and the month steps of the seasonal temperature span.
#include <cstdint>

#include "platform/runtime/empty.h"

namespace climate {

// The outdoor temperature of an hour (1 to 24): the 15:00 value less a fixed share of the daily range
// (hour 5 the whole range, hour 15 the 15:00 value itself). The 5:00 value is accepted and not used.
// Hour 0 gives Empty; an hour outside 0 to 24 throws std::out_of_range.
rt::Var Tagesgang_T(const rt::Var& t15, const rt::Var& t5, const rt::Var& range, std::int16_t hour);

// The load share of an hour in percent: 0 at hour 5, 100 at hour 15. Hour 0 gives Empty; an hour
// outside 0 to 24 throws std::out_of_range.
rt::Var Lastprofil_h(std::int16_t hour);

// Fills klima.Monat_Spanne: [1] = peak - base, [2] to [6] the whole kelvin of 85, 65, 50, 30 and 10 %
// of it (rounded down), [7] = 0.
void Spannen_fuell(double peak, double base);

}  // namespace climate
