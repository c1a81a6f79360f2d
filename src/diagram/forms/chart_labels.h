#pragma once
// Where the values of the chart stand. Each value names a point or a line of the drawing, its anchor, and stands next
// to it: nearer to it than to any other anchor of the same kind, inside the chart, clear of every line and every
// text. Where no such place lies near, the value stands at the nearest clear place and a short leader line joins it
// to its anchor.
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/canvas.h"

namespace diagram {

struct Dia_Belegt;

// Kinds of anchors: a value keeps nearer to its own anchor than to the others of its kind.
enum class Dia_Art {
    Druckende,    // the end of a compression (tend, hend, dpDL)
    Druckniveau,  // a cycle line at one pressure (po, pc, p, to, tc, the economiser's legend)
    Verdampfer,   // the inlet or outlet tick of an evaporation bracket (h1, h2, the vapour content)
    Klammer,      // the line of a bracket of an enthalpy difference (dho, dh)
    Saugleitung,  // the suction line (dpSL)
    Isotherme,    // an isotherm's line across the two-phase region, from its liquid point (its number)
    Skala,        // a tick of the psi scale (its number)
};

struct Dia_Bezug {
    Dia_Art art = Dia_Art::Druckniveau;
    QLineF strecke;  // the anchor as drawn; a point is a line of no length
};

// True when `anderer` competes with `eigen` for a value named by `eigen`: an anchor of the same kind that does not
// touch it and, for a value at a pressure level, an isotherm at another level (a value beside it would seem to name
// it).
bool Dia_Mitbewerber(const Dia_Bezug& eigen, const Dia_Bezug& anderer);

// A value waiting for its place.
struct Dia_Wert {
    std::string text;
    draw::Color farbe = 0;
    QPointF gefragt;  // the top left corner the chart's layout gives it
    Dia_Bezug bezug;
    // The band of heights the value keeps to where two passes share a level: the winter pass's values stand below the
    // design pass's.
    double oben_min = -std::numeric_limits<double>::infinity();
    double unten_max = std::numeric_limits<double>::infinity();
    bool verzichtbar = false;  // left out where no clear place lies near its anchor (a number of a scale or isotherm)
};

// Where a value was put.
struct Dia_Gesetzt {
    std::string text;
    QRectF buchstaben;  // its letters
    Dia_Bezug bezug;
    std::optional<QLineF> fuehrung;  // the leader line to its anchor
    // A pressure level's value in a clear row within a text line and a half of its level, where no place nearer to
    // its line than to the isotherms about it was free: an isotherm may run nearer to it.
    bool in_Zeile = false;
};

// The values of a drawing as placed, with every anchor of the drawing.
struct Dia_Beschriftung {
    std::vector<Dia_Bezug> bezuege;
    std::vector<Dia_Gesetzt> gesetzt;
};

// A block of values as placed, waiting to be printed: its lines' texts with their top left corners, its leader line
// and the white ground beneath it where it found no clear place.
struct Dia_Druck {
    draw::Color farbe = 0;
    std::vector<std::pair<std::string, QPointF>> zeilen;
    std::optional<QLineF> fuehrung;
    std::vector<QRectF> grund;
};

// Places the values one after the other, each clear of what stands before it, records them in `belegt` and
// `beschriftung` and adds them to `druck` (a number of a scale or an isotherm that finds no place near its tick or
// isotherm is left out).
// `kreislinien`: the cycle's lines, which a leader line does not cross.
// `vorbild`: the same values as another output placed them (the window's, for the page). A value first takes the
// place it has there, as it stands to its anchor: before, after or along it, above, below or at its height, where
// that place is clear and nearer to its anchor than to the others, or else the nearest clear place next to its anchor,
// down to a narrow gap between two lines; a value placed there with a leader line looks for its own place. A value
// that finds no place next to its anchor takes the one `vorbild` gives it from a value that stands there only because
// its own did not fit, before any leader line: that value stands again where it stood if that is still clear, or
// looks for another place. A value at a pressure level, which has room only along its line, looks there down to a
// narrow gap between two lines, and where it finds none, the values of points near its line yield their places to it
// in the same way. Where that leaves it at the end of a leader line more than a text line and a half off its level, it
// stands in a clear row above or below its level within that distance, nearer to its level than to the other levels
// of the cycle though an isotherm may run nearer, and the values of points there yield their places to it.
void Dia_Werte_setzen(draw::Canvas& c, const std::vector<Dia_Wert>& werte, const std::vector<QLineF>& kreislinien,
                      Dia_Belegt& belegt, Dia_Beschriftung& beschriftung, const Dia_Beschriftung* vorbild,
                      std::vector<Dia_Druck>& druck);

// Prints the values as placed, in the order they were placed.
void Dia_Werte_drucken(draw::Canvas& c, const std::vector<Dia_Druck>& druck);

// The places next to their anchors the values would take among what `belegt` holds now, as Dia_Werte_setzen would
// find them, without placing them; none for a value that finds no clear place there.
std::vector<QRectF> Dia_Plaetze(draw::Canvas& c, const std::vector<Dia_Wert>& werte, const Dia_Belegt& belegt,
                                const std::vector<Dia_Bezug>& bezuege);

}  // namespace diagram
