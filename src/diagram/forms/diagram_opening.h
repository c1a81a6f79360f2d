#pragma once
// Opening the diagram from the plant input form: the cycle settings of the form's fields go into the
// program-wide cycle variables, the refrigerant is checked, the design point is calculated and the
// diagram window is shown modally.
#include <functional>
#include <string>

namespace diagram {

// What the opening reads from the plant input form and what it calls there. The input form fills it.
struct DiagrammEingaben {
    std::string Combo1;            // evaporation type
    bool Check3D1 = false;         // suction-line/liquid-line heat exchanger
    std::string Anlagenart_Combo;  // plant kind
    std::string t0, Tc;            // evaporating and condensing temperature, °C
    bool ECO_OPT = false;          // economiser
    std::string WinterRGart;       // winter regulation: the lowest condensing temperature with "°C"
    std::string P_gasK;            // gas-cooler pressure, bar
    // The design-point calculation (mode 6, load factor 1, load 100).
    std::function<void()> Kreis_Rech;
    // Writes the energy data file.
    std::function<void()> energk_schreib;
    // Shows a refused refrigerant's name in the refrigerant list.
    std::function<void(const std::string&)> KaelteM_zeigen;
    // The input form's mouse pointer.
    std::function<void(int)> Mauszeiger;
};

void LogPh_zeig(DiagrammEingaben& form);

}  // namespace diagram
