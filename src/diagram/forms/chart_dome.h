#pragma once
// The saturation dome of the chart: liquid and vapour line in dark cyan, every 10 K an isotherm in
// dark red across the two-phase region with its temperature beside the liquid line, continued into
// the superheated region by a short falling curve (not for CO2, and not where the vapour line turns back
// near the critical point).
#include <string>
#include <vector>

#include "chart_frame.h"
#include "diagram/chart_scale.h"

namespace draw { class Canvas; }

namespace diagram {

// With `belegt`, an isotherm's number keeps clear of what is there (the frame's scale numbers and grid): it moves above
// its isotherm, right of them, or is left out where no place is free; its place is recorded, and after the dome the
// lines of the dome and of the isotherms.
void Dia_Dom_zeichnen(draw::Canvas& c, const Dia_Skala& s, const std::vector<Dia_Zeile>& zeilen,
                      const std::string& KaelteM_Name, bool papier, Dia_Belegt* belegt = nullptr);

}  // namespace diagram
