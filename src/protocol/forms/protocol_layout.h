#pragma once
// The protocol file laid out as pages: each item classed (protocol_lines.h) and drawn at fixed fractions of
// the page, one line below the other, on the window or on paper; a text longer than its column goes on in the rows
// below. A protocol that does not fit one page goes on on the next page, below that page's head; each page is
// framed by its own rules.
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/picture.h"
#include "platform/draw/printer.h"
#include "protocol/protocol_inputs.h"

namespace protocol {

class ErgebEdit;

// The measures of one surface, as fractions of the page height and font sizes in points.
struct Seiten_Masse {
    double start;        // height of the first line
    double schritt;      // line step
    double textGroesse;  // plain and two-column lines
    double tabGroesse;   // table rows
    double tabSchritt;
    double raumGroesse;  // the room-picture line
    double linieVon, linieBis;  // rules, as fractions of the page width
    double unten;        // the lowest height a line may take; below it the protocol goes on on the next page
    bool papier;         // headings bold for their item
};

extern const Seiten_Masse kBildschirmSeite;
extern const Seiten_Masse kPapierSeite;

// The height the efficiency chart takes in the protocol, as a fraction of H.
inline constexpr double kDiagrammHoehe = 0.12;

// What the layout found: the number of pages and, on the page drawn, the heights of its first and last rule
// (0 when it has none).
struct Protokoll_Seiten {
    int anzahl = 1;
    double erste_Linie = 0, letzte_Linie = 0;
};

// Lays the items out on pages of W x H units (the canvas's scale is the page, from its top left corner) and
// draws the lines of page `seite` (from 1). `diagramm` draws the efficiency chart at the running height it is
// given, which it moves on by kDiagrammHoehe. A page that ends before the protocol does is closed by a rule,
// and the next one opens with a rule, so that every page is framed.
Protokoll_Seiten Protokoll_Zeilen(draw::Canvas& c, const Seiten_Masse& m, double W, double H,
                                  const std::vector<std::string>& items,
                                  const std::function<void(double& y)>& diagramm, int seite);

// Draws page `seite` of the protocol file on the window: page scale, screen head with `titel` and the page
// number, the lines and the chart box. Returns the number of pages. The caller clears the window first.
int Protokoll_zeigen(ErgebEdit& fenster, const std::string& titel, int seite);

// Prints the protocol file `datei` on the printer in portrait, every page with the printed head and its page
// number: `titel` is the head's title, `balken` the chart picture, `ergebnis` the results whose verdict the chart
// shows.
void Protokoll_drucken(draw::Printer& printer, const std::string& datei, const std::string& titel,
                       const draw::Picture& balken, const plant::PlantResults& ergebnis);

}  // namespace protocol
