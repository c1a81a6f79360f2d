#pragma once
// The plant as the cycle calculation reads it: the texts, choices and flags of the input form's controls and the
// values the configuration rules keep on the form, taken from the form when a calculation starts. Field names are
// the names of the controls and form variables they come from. Texts are kept exactly as the controls hold them;
// the calculation trims where it compares trimmed.
#include <cstdint>
#include <string>

namespace simulation {

struct PlantInputs {
    // Text boxes, read as numbers ("," or "." as decimal separator, a blank text counts as 0).
    std::string Q0;      // refrigerating capacity, kW
    std::string t0;      // evaporating temperature, °C
    std::string Tc;      // condensing temperature, for transcritical CO2 the gas-cooler outlet temperature, °C
    std::string P_gasK;  // gas-cooler pressure, bar (transcritical CO2 only)

    // Combo boxes, compared as texts with the language captions that fill them.
    std::string KaelteM;           // refrigerant as the list shows it (its factor in the energy summary)
    std::string Combo1;            // expansion kind
    std::string Anlagenart_Combo;  // plant kind: compact or multi-compressor, single- or two-stage
    std::string Verdichterbauart;  // compressor construction
    std::string verdichter_typ;    // compressor type
    std::string Rechart_combo;     // plant type
    std::string RGart;             // compressor control type
    std::string WinterRGart;       // winter condensing temperature ("20 °C") or the "no winter control" item
    std::string AnwendBereich;     // application range

    // Check boxes (value 0 unchecked, 1 checked, 2 grey) and option buttons (selected or not).
    std::int16_t Check3D1 = 0;  // suction-line/liquid-line heat exchanger
    std::int16_t ECO_OPT = 0;   // economiser
    bool Gleitopt = false;      // floating evaporating temperature

    // Form variables that the configuration rules keep.
    double dtVerfl_Wert = 0;           // condenser temperature difference, K (number of the dtVerfl text)
    std::int16_t Indirekt_Anlage = 0;  // 1 for the indirect plant types
};

}  // namespace simulation
