#pragma once
// What the diagram's printout takes from the protocol's printing: the print settings dialog (1 print,
// 0 cancel) and the printed page head. The protocol's printing fills them in; until then nothing is
// asked and no page head is drawn.
#include <cstdint>
#include <functional>

#include "chart_drawing.h"

namespace diagram {

struct Dia_Druckdienste {
    std::function<std::int16_t()> Druck_Einst_zeig;
    Dia_Druck_Kopf Druck_Kopf;
};

extern Dia_Druckdienste diaDruck;

}  // namespace diagram
