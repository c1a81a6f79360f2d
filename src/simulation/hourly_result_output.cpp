/*
 * Builds the hourly result file in memory, with month and hour lines kept in the order they are
 * added, then writes them all at once in Schreiben, which replaces the file.
 */
#include "hourly_result_output.h"

#include "platform/files/file_io.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"

namespace simulation {

// An hour energy of 12.344 kWh is written as Int((12.344 + 0.05) * 100) / 100, which is 12.39.
HourLine Stundenzeile(int h, const HourPoint& p, const HourValues& v, double Q0_Sim) {
    using rt::Str, rt::Round2;
    // The month's energy of the hour is written 0.05 kWh up, as the viewer's monthly sums expect; an hour
    // without energy writes 0.
    const double E_h = v.E_h == 0 ? 0 : rt::Int((v.E_h + 0.05) * 100) / 100;
    return {Str(h) + "h",
            Str(p.t),
            Str(Round2(p.tc)),
            Str(Round2(p.EER)),
            Str(Round2(v.P_V)),
            Str(E_h),
            Str(p.L),
            Str(Round2(v.P_F)),
            Str(Round2(v.P_E)),
            Str(Round2(v.P_A)),
            Str(Q0_Sim * p.L / 100),
            Str(rt::Cut(v.Heizbedarf, 2)),
            Str(v.Q_Hr),
            Str(v.Q_WWr),
            Str(rt::Int(100 * v.H)),
            Str(v.WW)};
}

void HourlyResultFile::Monat(const MonthCourse& monat) {
    zeilen_.emplace_back(monat.Items.begin(), monat.Items.end());
}

void HourlyResultFile::Stunde(const HourLine& zeile) { zeilen_.emplace_back(zeile.begin(), zeile.end()); }

bool HourlyResultFile::Schreiben() const {
    const int nr = files::FreeFile();
    files::Open_Output(kErgebnisDatei, nr);
    for (const auto& zeile : zeilen_) {
        // Each stored row becomes one file line of quoted items, and a month row is shorter than
        // an hour row.
        const std::vector<files::WriteItem> items(zeile.begin(), zeile.end());
        files::Write(nr, items);
    }
    files::Close(nr);
    // The result is checked after the file is closed, using the runtime's record of the last
    // write.
    return files::LastWriteSucceeded();
}

}  // namespace simulation
