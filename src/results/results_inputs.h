#pragma once
// What the results viewer shows of the plant input form in the heading of its charts: the record the input
// form fills and hands to the viewer's opening routine (SUN_zeigen). Each field carries the name of the control
// it stands for and holds that control's text as shown.
#include <string>

namespace results {

struct ErgebnisEingaben {
    std::string Combo1;     // the evaporation type (expansion valve design and operation)
    std::string RGart;      // the compressor's capacity control
    std::string WRGEinsp0;  // the caption of the first label of the result panel
    std::string BetrKo;     // the caption of the annual operating cost
    std::string kWstunden;  // the annual electricity demand, kWh
};

}  // namespace results
