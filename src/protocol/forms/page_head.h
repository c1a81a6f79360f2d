#pragma once
// The page heads: the printed head that begins every printed page (protocol, diagram, annual charts) and
// the screen head of the protocol window's page. Both draw the same lines at slightly different places.
#include <string>

#include "platform/draw/canvas.h"
#include "platform/draw/printer.h"

namespace protocol {

class ErgebEdit;

// Prints a report line: the text before the first two-column marker at x, the text after it at x + spalte2;
// a line without the marker whole at x. A text is cut with "…" where it would reach its next column or `bis`.
void Druck_Zeile(draw::Canvas& c, double x, double y, const std::string& zeile, double spalte2, double bis);

// The head's lines on a canvas whose scale the caller set, for a page of W x H units: the printed head
// (`druck`) or the screen head, full or short by PrintHead_Mode; no logo. With `logo` the full head's title and
// report lines end before the logo's place, without it at the head's right edge.
void Kopf_zeichnen(draw::Canvas& c, bool druck, double W, double H, const std::string& titel,
                   const std::string& text, bool logo);

// Sets the printer up for a page (orientation, pen width 2, "Arial" 8, the scale 0..W by 0..H) and prints the
// head. `breite`/`hoehe` 0 take the paper's size in twips; `lage` greater than 1 prints landscape.
void Druck_Kopf(draw::Printer& printer, const std::string& titel, const std::string& text, double breite,
                double hoehe, int lage);

// The printed head's logo in its place at the right of the site lines, between the head's rules: at its natural
// size where it fits, else as large as fits, keeping its proportions. The canvas's scale is the page, W x H.
void Logo_drucken(draw::Canvas& c, const draw::Picture& logo, double W, double H);

// The head of the window's page, drawn in the scale the caller set, with the window's logo box.
void Ansicht_Kopf(ErgebEdit& fenster, const std::string& titel, const std::string& text);

// The page size of the screen page: the printer's paper, 2150 x 2900 when it reports none.
void Bildschirm_Seite(double& W, double& H);

}  // namespace protocol
