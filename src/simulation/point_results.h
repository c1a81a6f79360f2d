#pragma once
// What one cycle calculation writes into the input form's controls. A field that is set carries the control's
// new text; a field that is not set leaves the control's text as it is. An empty text clears the control.
#include <optional>
#include <string>

namespace simulation {

struct PointResults {
    std::optional<std::string> LeistZ;       // efficiency of the point (label)
    std::optional<std::string> Kaelte_P;     // cost of one kWh of cold (label)
    std::optional<std::string> BetrKo;       // annual operating cost (label)
    std::optional<std::string> kWstunden;    // annual electric energy, kWh/a (text box)
    std::optional<std::string> co2consum;    // annual CO2, t/a (label)
    std::optional<std::string> tSLeit;       // suction-gas temperature, °C (label)
    std::optional<std::string> WinterRGart;  // lowest winter condensing temperature, "20 °C" (combo box text)
};

}  // namespace simulation
