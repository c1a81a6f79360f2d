#pragma once
// What the results viewer shows of the plant input form, in the heading of its charts. The input form
// fills it before it opens the viewer.
#include <string>

namespace results {

struct Projektdaten_Werte {
    std::string Combo1_Text;        // the evaporation type (expansion valve design and operation)
    std::string RGart_Text;         // the compressor's capacity control
    std::string WRGEinsp0_Caption;  // the first label of the result panel
    std::string BetrKo_Caption;     // the annual operating cost
    std::string kWstunden_Text;     // the annual electricity demand, kWh
};

extern Projektdaten_Werte projektdatenWerte;

}  // namespace results
