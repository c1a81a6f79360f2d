#pragma once
// A small hourly result file written as the year simulation writes it: every item a quoted text, items
// separated by commas, CR LF after each line; twelve month lines of 5 items, each followed by 24 hour
// lines of 16 items.
//
// Month m: course values 15:00 / 5:00 of m + .5 and m - 3 °C, loads 50 + m and 40 + m %.
// Hour h of month m: outdoor temperature h / 2, condensing temperature 20 + h + m, compressor energy h / 4,
// fans and defrosting .1, .2, .3, heating demand h, heat to the heating 2, desuperheating 1.5, shares 80 and
// 90.5. Hours 1 to 6 run without load (EER/COP 9, energy 7); hours 7 to 18 at 60 % with EER/COP 3 and
// hours 19 to 24 at 30 % with EER/COP 4.2, energy 100 each. February runs without load all day.
#include <string>
#include <vector>

namespace results {

inline const std::vector<std::string> kFixtureMonate = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                                                         "Juli", "August", "September", "Oktober", "November",
                                                         "Dezember"};

struct Fixture_Optionen {
    // Numbers of the month lines and of the hour lines with "," in place of "."
    bool monat_komma = false;
    bool stunden_komma = false;
    // Lines written before the file ends (300 for the whole file).
    int zeilen = 300;
};

// The file's lines (UTF-8, without their CR LF).
std::vector<std::string> Fixture_Zeilen(const Fixture_Optionen& optionen = {});

// Writes "ERG_TEMP.DAT" (Windows-1252, CR LF) into the folder.
void Fixture_schreiben(const std::string& folder, const Fixture_Optionen& optionen = {});

}  // namespace results
