#pragma once
// The lowest condensing temperature of winter operation as the winter-control list shows it ("20 °C").
#include <string>

namespace simulation {

// The number before the first "°C" of the text without its leading blanks, or of the whole text when it has no
// "°C" ("," or "." as decimal separator; 0 for a text that does not begin with a number).
double WinterTemperature(const std::string& text);

}  // namespace simulation
