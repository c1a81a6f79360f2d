#pragma once
// The saturation dome of the chart: liquid and vapour line in dark cyan, every 10 K an isotherm in
// dark red across the two-phase region with its temperature beside the liquid line, continued into
// the superheated region by a short falling curve (where the fluid's chart goes on into it, not for CO2, and
// not where the vapour line turns back near the critical point).
#include <vector>

#include "chart_frame.h"
#include "chart_labels.h"
#include "diagram/chart_scale.h"

namespace draw { class Canvas; }

namespace diagram {

// The isotherms' numbers, which wait for their places until every line of the chart is drawn, and the isotherms as
// anchors.
struct Dia_Isothermen {
    std::vector<Dia_Wert> zahlen;
    std::vector<Dia_Bezug> bezuege;
};

// Draws the dome and the isotherms' lines of a fluid's table, its chart shown as `form` says, with `belegt`
// recording them.
Dia_Isothermen Dia_Dom_zeichnen(draw::Canvas& c, const Dia_Skala& s, const std::vector<Dia_Zeile>& zeilen,
                                const refrigerant::Diagrammform& form, bool papier, Dia_Belegt* belegt = nullptr);

}  // namespace diagram
