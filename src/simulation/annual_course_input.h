#pragma once
// The annual course as the year simulation reads it from "JG_TEMP.DAT": a group of ten items (country, city,
// profile name, seven empty items), then a group of ten items per month, January to December.
#include <array>
#include <optional>
#include <string>

namespace simulation {

struct MonthCourse {
    // Items 1 to 5 as the file holds them: month name, outdoor temperature at 15:00 and 5:00 (°C), load at
    // 15:00 and 5:00 (%). The hourly result file copies them unchanged.
    std::array<std::string, 5> Items;
    double tmax = 0, tmin = 0;  // their numbers
    double L15 = 0, L5 = 0;
};

using AnnualCourse = std::array<MonthCourse, 12>;

// The twelve months; none when the file is missing or ends before the last item of December.
std::optional<AnnualCourse> Jahresgang_lesen();

}  // namespace simulation
