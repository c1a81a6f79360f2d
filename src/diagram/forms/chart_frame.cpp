/*
 * Draws the chart's frame (enthalpy axis, the two axes, the axis heads, the bar grid and the psi
 * ticks) and records each line and text box in a Dia_Belegt, so that values placed later keep
 * clear of them. It also holds the geometry the placing of values relies on: letter boxes, the
 * line-through-box test, the distances between boxes and lines, and Dia_frei. The psi numbers are
 * not printed here. They are returned as Dia_Wert with their ticks as anchors, so
 * Dia_Rahmen_zeichnen must run before the values are placed.
 */
#include "chart_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "shell/language_texts.h"

namespace diagram {

using shell::texte;

namespace {

void Enthalpieachse(draw::Canvas& c, const Dia_Skala& s, draw::Color farbe, Dia_Belegt* belegt) {
    Dia_Text(c, 580, 460, {"h/[" + texte.Unit_kJ_kg + "]"}, belegt);
    // Eleven values, h_Start + k * hDia_Schritt for k = 0..10. A value that s.X cannot place is
    // skipped. Numbers stop before x 580, where the unit head stands, while ticks run on to 600.
    for (int k = 0; k <= 10; ++k) {
        const double v = s.h_Start + k * s.hDia_Schritt;
        double x = 0;
        if (s.X(v, x) && x > 40 && x < 580) Dia_Text(c, x - 20, 460, {v}, belegt);
    }
    for (int k = 0; k <= 10; ++k) {
        double x = 0;
        // The ticks rise 7 units from the axis at y 456.
        if (s.X(s.h_Start + k * s.hDia_Schritt, x) && x > 40 && x < 600) Dia_Linie(c, belegt, x, 456, x, 449, farbe);
    }
}

// The heads of the psi scale, which the bar grid's top lines pass.
struct Kopf {
    QRectF p, einheit;
};

std::vector<Dia_Wert> Druckskalen(draw::Canvas& c, const Dia_Skala& s, draw::Color farbe, const Kopf& kopf,
                                  Dia_Belegt* belegt) {
    // Starts at the axis and ends at the smallest y drawn, the highest isobar; where no isobar is
    // drawn it stays 456.
    double oben = 456;
    for (int i = 0; i <= s.letzte_Isobare; ++i) {
        double y = 0;
        if (!s.Y(pDia_Isobaren[i], y)) continue;
        if (y > 0 && y < 456) {
            // A line at the height of the psi scale's head begins after it.
            double links = 40;
            for (const QRectF& k : {kopf.p, kopf.einheit})
                if (y > k.top() - 1 && y < k.bottom() + 1) links = std::max(links, k.right() + 2);
            Dia_Linie(c, belegt, links, y, 640, y, farbe);
            oben = std::min(oben, y);
        }
        // Numbers begin at y 32, below the two heads at 0 and 16.
        if (y >= 32 && y < 456) Dia_Text(c, 12, y - 8, {pDia_Isobaren[i]}, belegt);
    }
    if (belegt) belegt->oben = oben;
    std::vector<Dia_Wert> zahlen;
    for (double psi : pDia_psi) {
        double y = 0;
        // The psi value is converted to bar before scaling, because the y scale is in bar.
        if (!s.Y(psi / psi_je_bar, y)) continue;
        if (y > 0 && y < 456) Dia_Linie(c, belegt, 40, y, 45, y, farbe);
        // A number begins a little after its tick, which would read as a minus sign.
        if (y >= 32 && y < 456) {
            Dia_Wert zahl{draw::PrintItem(psi).Text(), c.ForeColor(), QPointF(47, y - 8),
                          {Dia_Art::Skala, QLineF(40, y, 45, y)}};
            zahl.verzichtbar = true;
            zahlen.push_back(std::move(zahl));
        }
    }
    return zahlen;
}

double Punkt_Abstand(QPointF p, const QLineF& l) {
    const QPointF d = l.p2() - l.p1();
    const double laenge2 = QPointF::dotProduct(d, d);
    // The projection is clamped to the segment; a line of no length counts as its first point.
    const double t = laenge2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / laenge2, 0.0, 1.0) : 0.0;
    const QPointF n = l.p1() + t * d - p;
    return std::sqrt(n.x() * n.x() + n.y() * n.y());
}

double Punkt_Abstand(QPointF p, const QRectF& box) {
    // dx is 0 while p lies within the box's columns; dy likewise for its rows.
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void Dia_Text(draw::Canvas& c, double x, double y, std::initializer_list<draw::PrintItem> items, Dia_Belegt* belegt) {
    std::string text;
    for (const draw::PrintItem& item : items) text += item.Text();
    if (belegt) belegt->texte.push_back(Dia_Buchstaben(c, x, y, text));
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print(items);
}

QRectF Dia_Buchstaben(const draw::Canvas& c, double x, double y, const std::string& text) {
    // A text line holds room above the tallest letters (about a seventh of its height) and none below the
    // descenders; a letter may reach a little beyond its advance.
    const double hoehe = c.TextHeight(text), rand = 0.1 * hoehe;
    // Example: a text height of 10 gives rand 1, so the box starts 0.5 left of x and 1 below y, is
    // 1 wider than the text and 9 high.
    return QRectF(x - rand / 2, y + rand, c.TextWidth(text) + rand, hoehe - rand);
}

std::string Dia_Zahl(double wert, std::string_view muster) {
    const std::size_t punkt = muster.find('.');
    // Example: "##.##" has its point at index 2 in 5 characters, which gives 2 decimals.
    const int stellen = punkt == std::string_view::npos ? 0 : static_cast<int>(muster.size() - punkt - 1);
    std::string text = rt::Format(rt::CutDecimal(wert, stellen), muster);
    if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
    // Of 0 the pattern leaves the separator alone.
    if (text.empty() || text == "-") text += "0";
    return rt::Null_vor_Trenner(text);
}

bool Dia_Linie_durch(const QLineF& linie, const QRectF& box) {
    // The part of the line inside the box's columns and rows (Liang and Barsky's clipping): none when it misses.
    const double dx = linie.dx(), dy = linie.dy();
    // Parameters along the line: 0 at its start, 1 at its end.
    double von = 0, bis = 1;
    const auto kante = [&](double p, double q) {
        // A line parallel to this edge meets the box only if it lies on the inner side of the
        // edge.
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
            von = std::max(von, t);
        else
            bis = std::min(bis, t);
        // von and bis carry over from edge to edge through the && chain; the chain stops at the
        // first edge that empties the interval.
        return von <= bis;
    };
    return kante(-dx, linie.x1() - box.left()) && kante(dx, box.right() - linie.x1()) &&
           kante(-dy, linie.y1() - box.top()) && kante(dy, box.bottom() - linie.y1());
}

double Dia_Abstand(const QRectF& box, const QLineF& linie) {
    // If the line does not touch the box, the nearest pair of points involves an end of the line
    // or a corner of the box, so these six distances suffice.
    if (Dia_Linie_durch(linie, box)) return 0;
    return std::min({Punkt_Abstand(linie.p1(), box), Punkt_Abstand(linie.p2(), box),
                     Punkt_Abstand(box.topLeft(), linie), Punkt_Abstand(box.topRight(), linie),
                     Punkt_Abstand(box.bottomLeft(), linie), Punkt_Abstand(box.bottomRight(), linie)});
}

double Dia_Abstand(const QLineF& a, const QLineF& b) {
    // If the segments do not cross, the nearest pair involves one of the four ends.
    if (a.intersects(b, nullptr) == QLineF::BoundedIntersection) return 0;
    return std::min({Punkt_Abstand(a.p1(), b), Punkt_Abstand(a.p2(), b), Punkt_Abstand(b.p1(), a),
                     Punkt_Abstand(b.p2(), a)});
}

bool Dia_frei(const Dia_Belegt& belegt, const QRectF& buchstaben, double rand, QSizeF abstand) {
    // Texts are tested against the box grown by abstand, and lines against the box grown by rand.
    const QRectF weiter =
        buchstaben.adjusted(-abstand.width(), -abstand.height(), abstand.width(), abstand.height());
    for (const QRectF& t : belegt.texte)
        if (t.intersects(weiter)) return false;
    const QRectF breiter = buchstaben.adjusted(-rand, -rand, rand, rand);
    for (const QLineF& l : belegt.linien)
        if (Dia_Linie_durch(l, breiter)) return false;
    return true;
}

void Dia_Linie(draw::Canvas& c, Dia_Belegt* belegt, double x1, double y1, double x2, double y2, draw::Color farbe) {
    c.Line(x1, y1, x2, y2, farbe);
    // Non-finite coordinates are drawn but not recorded, so that the distance and clipping tests
    // never see them.
    if (belegt && std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
        belegt->linien.push_back(QLineF(x1, y1, x2, y2));
}

std::vector<Dia_Wert> Dia_Rahmen_zeichnen(draw::Canvas& c, const Dia_Skala& s, bool papier, Dia_Belegt* belegt) {
    // Grey (8) on the window, black (0) on paper.
    const draw::Color farbe = draw::QBColor(papier ? 0 : 8);
    // The grid and the dome in thin lines, under the heavier cycle.
    c.SetDrawWidth(1);
    Enthalpieachse(c, s, farbe, belegt);
    Dia_Linie(c, belegt, 40, 456, 40, 0, farbe);
    Dia_Linie(c, belegt, 40, 456, 640, 456, farbe);
    Dia_Text(c, 2, 0, {"  p"}, belegt);
    Dia_Text(c, 2, 16, {"[bar a]"}, belegt);
    const std::string psi = papier ? "[psi]" : "[psi a]";
    Dia_Text(c, 46, 0, {"  p"}, belegt);
    Dia_Text(c, 46, 16, {psi}, belegt);
    // The head boxes are passed so that an isobar at their height starts to the right of them.
    return Druckskalen(c, s, farbe, {Dia_Buchstaben(c, 46, 0, "  p"), Dia_Buchstaben(c, 46, 16, psi)}, belegt);
}

}  // namespace diagram
