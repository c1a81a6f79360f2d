#pragma once
// Program-wide state of the climate data and annual profiles, and the language texts they use.
#include <array>
#include <string>

namespace climate {

// One city's climate record: ten items, kept as the texts of the file.
enum KlimaItem {
    Stadt,        // city name, the record's key
    t_Sommer_1,   // summer temperature, first level, °C
    rF_Sommer_1,  // summer relative humidity, first level, %
    dt_Tag,       // difference between the 15:00 and the 5:00 value of the design day, K
    t_Sommer_2,   // summer temperature, second level, °C
    rF_Sommer_2,  // summer relative humidity, second level, %
    t_Winter_1,   // winter temperature, first level, °C
    t_Winter_2,   // winter temperature, second level, °C
    Hoehe,        // altitude, m
    Breite,       // latitude, degrees; "S" in front marks a southern latitude
};
constexpr int kKlimaItems = 10;
using Klima_Satz = std::array<std::string, kKlimaItems>;

struct KlimaZustand {
    std::string City_Name;     // the project's climate location
    std::string Country_Name;  // its country, padded with "_" to eight characters once a file was chosen
    std::string AnwendBer_Txt; // the application range, which names the load profile
    std::string Monat_Name;    // the month whose humidity the lookup returns (selector 8)
    std::array<double, 8> Monat_Spanne{};  // month steps below the July value; element 0 unused
};
extern KlimaZustand klima;

// Texts of the user's language that the shell fills after loading its caption files.
struct KlimaTexte {
    std::array<std::string, 12> Monatsnamen;  // Monat1_Txt to Monat12_Txt
    std::array<std::string, 7> Profil_Txt;    // Profil1_Txt to Profil7_Txt
    std::string Profil20_Txt;
    std::string Profil21_Txt;
    std::string Benutzer_Cap;
    // The heads of the annual course's columns 2 to 5: temperature at 15:00 and 5:00, load at 15:00 and 5:00.
    std::array<std::string, 4> Jahresgang_Spalten;
    std::string Sprache;  // the language code; messages that no language file holds are German for "GER"
};
extern KlimaTexte klimaTexte;

}  // namespace climate
