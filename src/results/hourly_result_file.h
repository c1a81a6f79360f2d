#pragma once
// The hourly result file "ERG_TEMP.DAT" of the year simulation, as the results viewer reads it: twelve
// months in calendar order, each a month line of 5 items and 24 hour lines of 16 items, every item a
// text. The file is read item by item, whatever its line ends.
#include <array>
#include <cstdint>
#include <string>

namespace results {

inline constexpr const char* kErgebnisDatei = "ERG_TEMP.DAT";
inline constexpr int kErgMonate = 12;
inline constexpr int kErgStunden = 24;
inline constexpr int kMonatsItems = 5;
inline constexpr int kStundenItems = 16;

// The items of one month; item n of a line is element n - 1.
struct Erg_Monat {
    // 1 month name, 2 and 3 outdoor temperature at 15:00 and 5:00 (°C), 4 and 5 load at 15:00 and 5:00 (%).
    std::array<std::string, kMonatsItems> Monatszeile;
    // Hour line h is element h - 1: 1 hour label, 2 outdoor temperature, 3 condensing temperature, 4 EER/COP,
    // 5 compressor energy of the hour, 6 energy of all consumers over the month's days, 7 load (%), 8 to 10
    // condenser fans, evaporator fans, defrosting (as the year counts it: see Erg_Temp_lesen), 11 refrigerating
    // capacity, 12 heating demand, 13 heat to the heating, 14 heat of the desuperheating, 15 and 16 shares
    // covered (%).
    std::array<std::array<std::string, kStundenItems>, kErgStunden> Stundenzeile;
};

using Erg_Datei = std::array<Erg_Monat, kErgMonate>;

// A year's result file takes some 100 kB; one larger than this is no result of the year simulation.
inline constexpr std::int64_t kGroessteErgebnisDatei = 1024 * 1024;

// Reads "ERG_TEMP.DAT" by its bare name from the current folder. A missing file gives every item empty;
// a file that ends early leaves every item after its end empty. A file larger than kGroessteErgebnisDatei
// is not read: every item is empty, and the user is told once.
// The file holds the defrost power before the defrost kind's factor; the year counts it times the factor
// (`Abtau_Faktor`, 0 without defrosting). Item 10 is read as the year counts it, rounded to 0.01 as the file's
// powers are.
Erg_Datei Erg_Temp_lesen(double Abtau_Faktor = 1);

}  // namespace results
