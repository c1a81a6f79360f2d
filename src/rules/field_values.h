#pragma once
// What the rules share: the Enter key, the CO2 test and the temperature of a winter-control text.
#include <string>

namespace rules {

inline constexpr int kEnter = 13;

// Whether the plant's refrigerant (KM.KaelteM_Name) is CO2: "CO2" or "R744", trimmed and in capitals.
bool IsCO2();

// The temperature of a winter-control text: the number before the first "°C" of the text without its leading
// blanks, or of the whole text when it has no "°C".
double WinterTemperature(const std::string& text);

}  // namespace rules
