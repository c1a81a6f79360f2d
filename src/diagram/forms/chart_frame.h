#pragma once
// The frame of the log p-h chart: enthalpy axis with its numbers and ticks, the two axes, the axis
// heads, the bar grid and the psi scale. Grey lines on the window, black on paper.
#include <QRectF>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/chart_scale.h"
#include "platform/draw/canvas.h"
#include "platform/draw/print_items.h"

namespace diagram {

// Where texts stand on the chart, in chart units: the frame's numbers, the isotherms' and the cycle's values
// keep clear of one another.
using Dia_Belegt = std::vector<QRectF>;

// Prints items with their top left corner at (x, y); with `belegt`, records where the text stands.
void Dia_Text(draw::Canvas& c, double x, double y, std::initializer_list<draw::PrintItem> items,
              Dia_Belegt* belegt = nullptr);
// The place the items would take with their top left corner at (x, y).
QRectF Dia_Textfeld(const draw::Canvas& c, double x, double y, std::initializer_list<draw::PrintItem> items);
// True when b is in the way of a text at `feld`: a place that overlaps it, or a line (a place without width or
// height) that crosses its letters; a line through the room above or below them is not.
bool Dia_trifft(const QRectF& b, const QRectF& feld);
// True when nothing in `belegt` is in the way of a text at `feld`.
bool Dia_frei(const Dia_Belegt& belegt, const QRectF& feld);
// Records a line of the chart in `belegt`, so that texts keep off it: as places without width or height along
// it, a slanted line as a fine staircase.
void Dia_Strich_belegen(Dia_Belegt& belegt, double x1, double y1, double x2, double y2);

// Draws a line of the chart and, with `belegt`, records it there.
void Dia_Linie(draw::Canvas& c, Dia_Belegt* belegt, double x1, double y1, double x2, double y2,
               draw::Color farbe = draw::kForeColor);

// A value formatted with a pattern such as "##.##": only the digits it has, and no decimal separator where no
// decimal follows ("89", not "89.").
std::string Dia_Zahl(double wert, std::string_view muster);

// The frame; with `belegt`, the places of its numbers and its lines are recorded.
void Dia_Rahmen_zeichnen(draw::Canvas& c, const Dia_Skala& s, bool papier, Dia_Belegt* belegt = nullptr);

}  // namespace diagram
