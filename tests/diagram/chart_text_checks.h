#pragma once
// What every drawing of the chart holds for its texts, measured on the drawing as recorded, in the output's pixels
// (the chart's units are wider than high on a window):
// - no line runs through the letters of any text (ascenders and descenders included, a line's pen width counted),
//   no two texts overlap, and no text stands on a white ground;
// - every value of the cycle and every isotherm number stands inside the chart, next to the point or line it names
//   and nearer to it than to any other of the same kind, or is joined to it by a drawn leader line;
// - what a value names is drawn, and its number is the one of that point or line (a pressure's height, an
//   enthalpy's place, an isotherm's temperature);
// - every tick of the psi scale with room for its number carries it, in the scale's column and out of the places
//   where an isotherm's number stands or would stand;
// - at the evaporating pressure, which both passes share, the winter pass's values stand below the design pass's.
#include <string>
#include <vector>

#include "diagram/chart_scale.h"
#include "diagram/chart_table.h"
#include "diagram/forms/chart_drawing.h"
#include "platform/draw/canvas.h"
#include "platform/draw/recording_surface.h"

namespace diagram {

// A drawing of the chart recorded on a surface of the output's size and resolution, in the font of the output.
struct Aufgezeichnet {
    Aufgezeichnet(double breite, double hoehe, double dpi, const draw::FontSpec& schrift);
    draw::RecordingSurface flaeche;
    draw::Canvas c;
};

struct Diagramm_Art {
    bool papier = false;
    bool zwei_Durchgaenge = true;
};

// Checks the recorded drawing `a` of the chart of refrigerant `name`, whose texts `b` describes; failures name `wo`.
void Texte_pruefen(const Aufgezeichnet& a, const Dia_Beschriftung& b, const std::string& name, Diagramm_Art art,
                   const std::string& wo);

}  // namespace diagram
