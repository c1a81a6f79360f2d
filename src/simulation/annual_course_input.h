#pragma once
// The annual course as the year simulation reads it from "JG_TEMP.DAT": a group of ten items (country, city,
// profile name, seven empty items), then a group of ten items per month, January to December.
#include <array>
#include <optional>
#include <string>

#include "annual_course_choice.h"
#include "climate/annual_course_check.h"
#include "climate/climate_forms.h"

namespace simulation {

struct MonthCourse {
    // Items 1 to 5 as the file holds them: month name, outdoor temperature at 15:00 and 5:00 (°C), load at
    // 15:00 and 5:00 (%). The hourly result file copies them unchanged.
    std::array<std::string, 5> Items;
    double tmax = 0, tmin = 0;  // their numbers
    double L15 = 0, L5 = 0;
};

using AnnualCourse = std::array<MonthCourse, 12>;

// The twelve months as far as the file holds them: an item behind its end (or of a missing file) is empty.
AnnualCourse Jahresgang_lesen();

// The annual-course dialog's grid for the choice `wahl` (its application range's load profile and its country,
// Germany where it names none) at the city `ort`, as its O.K. writes it into the file.
climate::JahresGangModell Jahresgang_Modell(const Jahresgang_Wahl& wahl, const std::string& ort);

// The course of that grid as the year reads it back from the file: for a dry run of the year before the dialog has
// confirmed a course.
AnnualCourse Jahresgang_des_Modells(const climate::JahresGangModell& modell);

// The first value of the course that is missing, no number or outside its range; the year is not calculated
// with such a course.
std::optional<climate::Jahresgang_Fehler> Jahresgang_pruefen(const AnnualCourse& jahr);

}  // namespace simulation
