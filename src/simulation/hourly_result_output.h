#pragma once
// The hourly result file "ERG_TEMP.DAT" as the year simulation writes it for the results viewer: per month one
// line of the month's five items of the annual course, then one line of 16 items per hour; every item a quoted
// text, numbers in the Str form (a point, a blank before a number that is not negative).
#include <array>
#include <string>
#include <vector>

#include "annual_course_input.h"
#include "hour_energies.h"

namespace simulation {

inline constexpr const char* kErgebnisDatei = "ERG_TEMP.DAT";

using HourLine = std::array<std::string, 16>;

// The items of an hour line: the hour and "h", the air at the condenser, the condensing temperature, the
// efficiency, the compressor power, the hour's energy over the month, the load, the fan and defrost powers, the
// refrigerating load, the heating demand, the heat to heating and hot water and the two shares covered.
HourLine Stundenzeile(int h, const HourPoint& p, const HourValues& v, double Q0_Sim);

class HourlyResultFile {
public:
    void Monat(const MonthCourse& monat);
    void Stunde(const HourLine& zeile);
    // Replaces the file in the current folder; false when it could not be written.
    bool Schreiben() const;

private:
    std::vector<std::vector<std::string>> zeilen_;
};

}  // namespace simulation
