#pragma once
// The protocol file laid out as a page: each item classed (protocol_lines.h) and drawn at fixed fractions of
// the page, one line below the other, on the window or on paper.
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
    bool papier;         // headings bold for their item
};

extern const Seiten_Masse kBildschirmSeite;
extern const Seiten_Masse kPapierSeite;

// Draws the items from the start height down on a canvas whose scale is the page (W x H units from the page's
// top left corner). `diagramm` draws the efficiency chart at the running height it is given. Returns the
// height of the last rule (0 when there was none).
double Protokoll_Zeilen(draw::Canvas& c, const Seiten_Masse& m, double W, double H,
                        const std::vector<std::string>& items, const std::function<void(double& y)>& diagramm);

// Draws the protocol file on the window: page scale, screen head with `titel`, the lines and the chart box.
// `art` 1 reads "ergEN1.DAT". The caller clears the window first.
void Protokoll_zeigen(ErgebEdit& fenster, const std::string& titel, int art);

// Prints the protocol file `datei` on the printer as one portrait page with the printed head: `titel` is the
// head's title, `balken` the chart picture, `kennwerte` the values of the chart.
void Protokoll_drucken(draw::Printer& printer, const std::string& datei, const std::string& titel,
                       const draw::Picture& balken, const Sim_Kennwerte& kennwerte);

}  // namespace protocol
