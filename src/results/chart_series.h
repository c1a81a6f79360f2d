#pragma once
// The series the results charts draw: the twelve months of the year condensed from the hourly result
// file, or the 24 hours of one month's representative day. Slot i is month i or hour i; slot 0 is never
// filled. An unfilled slot reads as 0 (an empty name for Graf_Name).
#include <cstdint>
#include <string>
#include <vector>

#include "results/hourly_result_file.h"

namespace results {

enum Graf_Art : std::int16_t { Graf_Jahr = 0, Graf_Monat = 1 };

struct Graf_Daten {
    std::vector<double> Graf_EER;   // EER/COP: load-weighted over the month, or of the hour
    std::vector<double> Graf_t;     // outdoor temperature at 15:00, or of the hour, °C
    std::vector<double> Graf_t5;    // outdoor temperature at 5:00 (year only), °C
    std::vector<double> Graf_Pel;   // electric energy of the month, or of the hour, kWh
    std::vector<std::string> Graf_Name;  // month name, or "1h" to "24h"
    std::vector<double> Graf_Last;  // load at 15:00, or of the hour, %
    std::vector<double> Graf_Last5; // load at 5:00 (year only), %
    std::vector<double> Graf_tc;    // condensing temperature: mean of hours 5 and 15, or of the hour, °C
    std::vector<double> Graf_Qh;    // heating demand: daily mean, or of the hour, kW
    std::vector<double> Graf_Q;     // heat delivered to the heating: daily mean, or of the hour, kW

    // The number of filled slots of the mode last loaded: 12 or 24 (0 before the first load).
    int Punkte() const { return Graf_EER.empty() ? 0 : static_cast<int>(Graf_EER.size()) - 1; }
};

// The series of the year (art 0; Monat is not used) or of the month whose month line carries exactly the
// name Monat (art 1; no such month leaves every slot unfilled).
Graf_Daten Graf_Daten_bilden(const Erg_Datei& datei, std::int16_t art, const std::string& Monat);

// The same from the hourly result file as it is now, its defrosting counted with the defrost kind's factor.
Graf_Daten Graf_Daten_lesen(std::int16_t art, const std::string& Monat, double Abtau_Faktor = 1);

}  // namespace results
