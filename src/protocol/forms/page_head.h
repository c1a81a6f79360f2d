#pragma once
// The page heads: the printed head that begins every printed page (protocol, diagram, annual charts) and
// the screen head of the protocol window's page. Both draw the same lines at slightly different places.
#include <QRectF>
#include <optional>
#include <string>

#include "platform/draw/canvas.h"
#include "platform/draw/printer.h"
#include "shell/print_services.h"

namespace protocol {

class ErgebEdit;

// Prints a report line: the text before the first two-column marker at x, the text after it at x + spalte2;
// a line without the marker whole at x. A text is cut with "…" where it would reach its next column or `bis`.
void Druck_Zeile(draw::Canvas& c, double x, double y, const std::string& zeile, double spalte2, double bis);

// The head's lines of the plant `kopf` on a canvas whose scale the caller set, for a page of W x H units: the printed
// head (`druck`) or the screen head, full or short by PrintHead_Mode; no logo. `logo` is where the logo stands on the page,
// if there is one: the full head's rows beside it end before it, the rows below it run to the head's right edge.
// A project name, street or place longer than its row goes on in the rows below. Returns how much further down the
// page than usual the head reaches, as a share of H (0 for the usual rows): the page's body begins as much lower.
double Kopf_zeichnen(draw::Canvas& c, const shell::Seitenkopf& kopf, bool druck, double W, double H,
                     const std::string& titel, const std::string& text, const std::optional<QRectF>& logo);

// Sets the printer up for a page (orientation, pen width 2, "Arial" 8, the scale 0..W by 0..H) and prints the
// head of the plant `kopf`. `breite`/`hoehe` 0 take the paper's size in twips; `lage` greater than 1 prints landscape. Returns how much
// further down than usual the head reaches, as Kopf_zeichnen does.
double Druck_Kopf(draw::Printer& printer, const shell::Seitenkopf& kopf, const std::string& titel,
                  const std::string& text, double breite, double hoehe, int lage);

// The printed head's logo in its place at the right of the site lines, between the head's rules: at its natural
// size where it fits, else as large as fits, keeping its proportions. The canvas's scale is the page, W x H.
QRectF Logo_Ort(const draw::Canvas& c, const draw::Picture& logo, double W, double H);
void Logo_drucken(draw::Canvas& c, const draw::Picture& logo, double W, double H);

// The head of the window's page, the protocol's plant, drawn in the scale the caller set, with the window's logo box. Returns how much
// further down than usual the head reaches, as Kopf_zeichnen does.
double Ansicht_Kopf(ErgebEdit& fenster, const std::string& titel, const std::string& text);

// The page size of the screen page: the printer's paper, 2150 x 2900 when it reports none.
void Bildschirm_Seite(double& W, double& H);

}  // namespace protocol
