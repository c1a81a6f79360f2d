#pragma once
// The frame of the log p-h chart: enthalpy axis with its numbers and ticks, the two axes, the axis
// heads, the bar grid and the psi scale. Grey lines on the window, black on paper.
#include <QLineF>
#include <QRectF>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "chart_labels.h"
#include "diagram/chart_scale.h"
#include "platform/draw/canvas.h"
#include "platform/draw/print_items.h"

namespace diagram {

// What stands on the chart, in chart units: its lines, and the letter boxes of its texts. Texts placed later keep clear
// of both.
struct Dia_Belegt {
    std::vector<QLineF> linien;
    std::vector<QRectF> texte;
    // Where a number beside the start of an isotherm reads as that isotherm's number, whether it carries one or not:
    // from where its number begins to its start, from the top of its tick to a text line below it.
    std::vector<QRectF> isothermenzahlen;
    // Places kept for numbers of the psi scale that would find no room beside their ticks after the other values:
    // those values keep clear of them.
    std::vector<QRectF> skalenzahlen;
    double oben = 0;  // the chart's top line: the highest isobar drawn
};

// Prints items with their top left corner at (x, y); with `belegt`, records where their letters stand.
void Dia_Text(draw::Canvas& c, double x, double y, std::initializer_list<draw::PrintItem> items,
              Dia_Belegt* belegt = nullptr);
// The box a text's letters take with its top left corner at (x, y): from just above its tallest letters down to the
// foot of its descenders, and a little wider than its advance, so that no letter reaches out of it.
QRectF Dia_Buchstaben(const draw::Canvas& c, double x, double y, const std::string& text);
// True when no line of `belegt` runs through `buchstaben` (a line of the chart is thinner than `rand`) and no text
// stands within `abstand` of it, a word's space beside it or a thin gap above or below.
bool Dia_frei(const Dia_Belegt& belegt, const QRectF& buchstaben, double rand, QSizeF abstand);
// True when the line from a to b touches the box.
bool Dia_Linie_durch(const QLineF& linie, const QRectF& box);
// The shortest distance between a box and a line (a line of no length is a point), and between two lines.
double Dia_Abstand(const QRectF& box, const QLineF& linie);
double Dia_Abstand(const QLineF& a, const QLineF& b);

// Draws a line of the chart and, with `belegt`, records it there.
void Dia_Linie(draw::Canvas& c, Dia_Belegt* belegt, double x1, double y1, double x2, double y2,
               draw::Color farbe = draw::kForeColor);

// A value formatted with a pattern such as "##.##": cut to the pattern's decimals as the protocol cuts its figures
// (rt::CutDecimal), only the digits it has, a 0 before the decimal separator of a value below 1 ("0.72") and no
// decimal separator where no decimal follows ("89", not "89.").
std::string Dia_Zahl(double wert, std::string_view muster);

// The frame; with `belegt`, the places of its numbers and its lines are recorded. The numbers of the psi scale wait
// for their places until every line of the chart is drawn: they are returned, with their ticks as anchors.
std::vector<Dia_Wert> Dia_Rahmen_zeichnen(draw::Canvas& c, const Dia_Skala& s, bool papier,
                                          Dia_Belegt* belegt = nullptr);

}  // namespace diagram
