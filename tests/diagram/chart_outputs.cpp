/*
 * Redraws an open diagram window's chart on two recorders, one of the window's size and one of the
 * printer's printable area, and runs the text checks on the values as placed. For paper, it first
 * takes the window's target under chart mode 2 to derive the model page. It then takes the page's
 * target under mode 5 and restores the caller's mode afterwards.
 */
#include "chart_outputs.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chart_text_checks.h"
#include "diagram/diagram_state.h"
#include "diagram/forms/chart_drawing.h"
#include "diagram/forms/chart_page_model.h"
#include "platform/draw/printer.h"
#include "platform/draw/printer_surface.h"

namespace diagram {

std::string Grad(double t) {
    std::ostringstream text;
    text << " at " << t << " °C";
    return text.str();
}

Dia_Beschriftung Fenster_pruefen(logp_H& w, const std::string& name, const std::string& wo,
                                 std::optional<double> winter, QSize groesse) {
    const draw::Canvas& fenster = w.Canvas();
    // An empty size means the window canvas's current image size.
    if (groesse.isEmpty()) groesse = w.Canvas().Image().size();
    Aufgezeichnet a(groesse.width(), groesse.height(), 96,
                    draw::FontSpec{fenster.FontName(), fenster.FontSize(), fenster.FontBold()});
    Dia_Ziel z = w.Zeichenziel();
    z.fenster = &a.c;
    // Only the copied target changes, so the window keeps its own winter temperature.
    if (winter) z.tc_Winter = *winter;
    LogPh_zeichnen(z);
    Texte_pruefen(a, z.beschriftung, name, {false, true}, wo);
    return z.beschriftung;
}

QRectF Seite::Punkte(const QRectF& im_Diagramm) const {
    // The chart's units on the printable area: -75, -200 at its top left corner, 700, 800 at its bottom right.
    const auto p = [&](QPointF q) {
        // Example: the chart point (312.5, 300) gives the fractions 387.5/775 = 0.5 and 500/1000 =
        // 0.5, which is the middle of the printable area.
        return QPointF(bedruckbar.left() + (q.x() + 75) / 775 * bedruckbar.width(),
                       bedruckbar.top() + (q.y() + 200) / 1000 * bedruckbar.height());
    };
    return QRectF(p(im_Diagramm.topLeft()), p(im_Diagramm.bottomRight()));
}

Seite Papier_pruefen(logp_H& w, const std::string& name, std::optional<double> winter) {
    const QPageLayout blatt = draw::ThePrinter().Device().pageLayout();
    const QRectF seite = draw::PrintableArea(blatt, draw::kPrinterDpi);
    Aufgezeichnet a(seite.width(), seite.height(), draw::kPrinterDpi, draw::FontSpec{"Arial", 8});
    const std::int16_t modus = dia.LogPh_Modus;
    dia.LogPh_Modus = 2;
    Dia_Ziel fenster = w.Zeichenziel();
    if (winter) fenster.tc_Winter = *winter;
    const Dia_Beschriftung vorbild = Dia_Seitenvorbild(fenster);
    dia.LogPh_Modus = 5;
    Dia_Ziel z = w.Zeichenziel();
    z.papier = &a.c;
    // No printer or header routine is set, so the recorder's canvas serves as the page.
    z.drucker = nullptr;
    z.Druck_Kopf = nullptr;
    if (winter) z.tc_Winter = *winter;
    // The model labels are held in a local of this function, which outlasts the drawing call.
    z.vorbild = &vorbild;
    LogPh_zeichnen(z);
    // Restores the global mode the caller had before modes 2 and 5.
    dia.LogPh_Modus = modus;
    Texte_pruefen(a, z.beschriftung, name, {true, true}, winter ? "paper" + Grad(*winter) : "paper");
    // The recorder measures the texts as the printer does, so the printed page places them alike.
    draw::Printer& drucker = draw::ThePrinter();
    const draw::Canvas& c = a.c;
    drucker.Scale(c.ScaleLeft(), c.ScaleTop(), c.ScaleLeft() + c.ScaleWidth(), c.ScaleTop() + c.ScaleHeight());
    drucker.SetFontName(a.c.FontName());
    drucker.SetFontSize(a.c.FontSize());
    for (const Dia_Gesetzt& g : z.beschriftung.gesetzt) {
        // The tolerance is half a percent, so a text 200 units wide may differ by 1.
        EXPECT_NEAR(drucker.TextWidth(g.text), a.c.TextWidth(g.text), 0.005 * a.c.TextWidth(g.text)) << g.text;
        EXPECT_NEAR(drucker.TextHeight(g.text), a.c.TextHeight(g.text), 0.005 * a.c.TextHeight(g.text)) << g.text;
    }
    // At 72 dpi the printable area comes out in points, the unit Seite::Punkte maps to.
    return {z.beschriftung, vorbild, draw::PrintableArea(blatt, 72)};
}

}  // namespace diagram
