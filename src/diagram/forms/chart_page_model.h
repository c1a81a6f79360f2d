#pragma once
// Where the printed chart takes its values' places from: the chart as the diagram window draws it on a full-HD screen,
// 1920 by 1080 pixels, whatever the size of the window the chart is printed from, so that the page is the same from
// every window. The page puts each value where that window has it, wherever that place is free on the page.
#include "chart_drawing.h"

namespace diagram {

// The values as the window's drawing of `fenster` places them on that window. `fenster`: what the window's drawing
// takes (its font, the design point, the winter pass and the what-if values); the program state a drawing leaves
// behind stays as it was, so that the page is drawn from the state the window's own drawing left.
Dia_Beschriftung Dia_Seitenvorbild(Dia_Ziel fenster);

}  // namespace diagram
