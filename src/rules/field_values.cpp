#include "field_values.h"

#include "refrigerant/refrigerant_name.h"
#include "refrigerant/refrigerant_state.h"

namespace rules {

bool IsCO2() { return refrigerant::KM_ist_CO2(refrigerant::KM.KaelteM_Name); }

double WinterTemperature(const std::string& text) {
    std::string wert(simulation::WithoutLeadingBlanks(text));
    if (const auto c = wert.find("°C"); c != std::string::npos) wert = wert.substr(0, c);
    return Number(wert);
}

}  // namespace rules
