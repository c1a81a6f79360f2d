#pragma once
// Program-wide state of the climate data and annual profiles.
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

}  // namespace climate
