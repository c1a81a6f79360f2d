/*
 * Reads the winter-control text as a number after dropping leading blanks and everything from the
 * first "°C".
 */
#include "winter_temperature.h"

#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"

namespace simulation {

double WinterTemperature(const std::string& text) {
    std::string wert = rt::LTrim(text);
    if (const auto c = wert.find("°C"); c != std::string::npos) wert.erase(c);
    return rt::NumberOf(wert);
}

}  // namespace simulation
