#pragma once
// The seasonal temperature shape: from five values of a city's climate record, the outdoor temperature
// at 15:00 and at 5:00 of one representative day per month, each to one decimal.
#include <array>

namespace climate {

// The city's values (0 for a value the lookup did not find).
struct KlimaEingaben {
    double dT = 0;   // daily range between 15:00 and 5:00, K
    double TS1 = 0;  // summer temperature, first level
    double TS2 = 0;  // summer temperature, second level
    double TW1 = 0;  // winter temperature, first level
    double TW2 = 0;  // winter temperature, second level
};

// The two option groups of the annual-course dialog; one button of each group is set.
// July value: Option3d1 the cautious C, Option3d2 A = TS1 - dT/3, Option3d3 B = TS2 - dT/4.
// January value: Option3d4 TW1 + 0.3 dT, Option3d5 the mean winter value plus 0.4 dT, Option3d6 TW2.
struct TemperaturOptionen {
    bool Option3d1 = false;
    bool Option3d2 = true;
    bool Option3d3 = false;
    bool Option3d4 = false;
    bool Option3d5 = true;
    bool Option3d6 = false;
};

struct MonatsTemperatur {
    double t15 = 0;
    double t5 = 0;
};

// January to December. Fills klima.Monat_Spanne on the way (Spannen_fuell).
std::array<MonatsTemperatur, 12> Monatstemperaturen(const KlimaEingaben& in, const TemperaturOptionen& options);

}  // namespace climate
