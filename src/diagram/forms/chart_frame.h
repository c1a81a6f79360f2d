#pragma once
// The frame of the log p-h chart: enthalpy axis with its numbers and ticks, the two axes, the axis
// heads, the bar grid and the psi scale. Grey lines on the window, black on paper.
#include <initializer_list>

#include "diagram/chart_scale.h"
#include "platform/draw/print_items.h"

namespace draw { class Canvas; }

namespace diagram {

// Prints items with their top left corner at (x, y).
void Dia_Text(draw::Canvas& c, double x, double y, std::initializer_list<draw::PrintItem> items);

void Dia_Rahmen_zeichnen(draw::Canvas& c, const Dia_Skala& s, bool papier);

}  // namespace diagram
