#include "chart_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/canvas.h"
#include "platform/runtime/format.h"
#include "shell/language_texts.h"

namespace diagram {

using shell::texte;

namespace {

void Enthalpieachse(draw::Canvas& c, const Dia_Skala& s, draw::Color farbe, Dia_Belegt* belegt) {
    Dia_Text(c, 580, 460, {"h/[" + texte.Unit_kJ_kg + "]"}, belegt);
    for (int k = 0; k <= 10; ++k) {
        const double v = s.h_Start + k * s.hDia_Schritt;
        double x = 0;
        if (s.X(v, x) && x > 40 && x < 580) Dia_Text(c, x - 20, 460, {v}, belegt);
    }
    for (int k = 0; k <= 10; ++k) {
        double x = 0;
        if (s.X(s.h_Start + k * s.hDia_Schritt, x) && x > 40 && x < 600) Dia_Linie(c, belegt, x, 456, x, 449, farbe);
    }
}

void Druckskalen(draw::Canvas& c, const Dia_Skala& s, draw::Color farbe, Dia_Belegt* belegt) {
    for (int i = 0; i <= s.letzte_Isobare; ++i) {
        double y = 0;
        if (!s.Y(pDia_Isobaren[i], y)) continue;
        if (y > 0 && y < 456) Dia_Linie(c, belegt, 40, y, 640, y, farbe);
        if (y >= 32 && y < 456) Dia_Text(c, 12, y - 8, {pDia_Isobaren[i]}, belegt);
    }
    for (double psi : pDia_psi) {
        double y = 0;
        if (!s.Y(psi / psi_je_bar, y)) continue;
        if (y > 0 && y < 456) Dia_Linie(c, belegt, 40, y, 45, y, farbe);
        if (y >= 32 && y < 456) Dia_Text(c, 45, y - 8, {psi}, belegt);
    }
}

}  // namespace

void Dia_Text(draw::Canvas& c, double x, double y, std::initializer_list<draw::PrintItem> items, Dia_Belegt* belegt) {
    if (belegt) belegt->push_back(Dia_Textfeld(c, x, y, items));
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print(items);
}

QRectF Dia_Textfeld(const draw::Canvas& c, double x, double y, std::initializer_list<draw::PrintItem> items) {
    std::string text;
    for (const draw::PrintItem& item : items) text += item.Text();
    return QRectF(x, y, c.TextWidth(text), c.TextHeight(text));
}

std::string Dia_Zahl(double wert, std::string_view muster) {
    std::string text = rt::Format(wert, muster);
    if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
    return text;
}

bool Dia_trifft(const QRectF& b, const QRectF& feld) {
    if (b.width() != 0 && b.height() != 0) return b.intersects(feld);
    // The letters fill the text's height but for a margin above the capitals and a thin one below the descenders; a
    // line there touches none of them.
    const QRectF kern = feld.adjusted(0, 0.15 * feld.height(), 0, -0.05 * feld.height());
    const bool waagerecht = b.height() == 0;
    return waagerecht ? b.top() > kern.top() && b.top() < kern.bottom() && b.left() < kern.right() &&
                            b.right() > kern.left()
                      : b.left() > kern.left() && b.left() < kern.right() && b.top() < kern.bottom() &&
                            b.bottom() > kern.top();
}

bool Dia_frei(const Dia_Belegt& belegt, const QRectF& feld) {
    for (const QRectF& b : belegt)
        if (Dia_trifft(b, feld)) return false;
    return true;
}

void Dia_Strich_belegen(Dia_Belegt& belegt, double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // Steps of at most 2 units: a text's letters are higher than that.
    const int stufen = std::max(1, static_cast<int>(std::ceil(std::min(std::fabs(x2 - x1), std::fabs(y2 - y1)) / 2)));
    for (int i = 0; i < stufen; ++i) {
        const double xa = x1 + (x2 - x1) * i / stufen, xb = x1 + (x2 - x1) * (i + 1) / stufen;
        const double ya = y1 + (y2 - y1) * i / stufen, yb = y1 + (y2 - y1) * (i + 1) / stufen;
        belegt.push_back(QRectF(QPointF(std::min(xa, xb), ya), QPointF(std::max(xa, xb), ya)));
        belegt.push_back(QRectF(QPointF(xb, std::min(ya, yb)), QPointF(xb, std::max(ya, yb))));
    }
}

void Dia_Linie(draw::Canvas& c, Dia_Belegt* belegt, double x1, double y1, double x2, double y2, draw::Color farbe) {
    c.Line(x1, y1, x2, y2, farbe);
    if (belegt) Dia_Strich_belegen(*belegt, x1, y1, x2, y2);
}

void Dia_Rahmen_zeichnen(draw::Canvas& c, const Dia_Skala& s, bool papier, Dia_Belegt* belegt) {
    const draw::Color farbe = draw::QBColor(papier ? 0 : 8);
    // The grid and the dome in thin lines, under the heavier cycle.
    c.SetDrawWidth(1);
    Enthalpieachse(c, s, farbe, belegt);
    Dia_Linie(c, belegt, 40, 456, 40, 0, farbe);
    Dia_Linie(c, belegt, 40, 456, 640, 456, farbe);
    Dia_Text(c, 2, 0, {"  p"}, belegt);
    Dia_Text(c, 2, 16, {"[bar a]"}, belegt);
    Dia_Text(c, 46, 0, {"  p"}, belegt);
    Dia_Text(c, 46, 16, {papier ? "[psi]" : "[psi a]"}, belegt);
    Druckskalen(c, s, farbe, belegt);
}

}  // namespace diagram
