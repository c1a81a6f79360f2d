#include "chart_dome.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/canvas.h"

namespace diagram {

namespace {

// The tick at an isotherm's start, upwards.
constexpr double kStrich = 10;

struct Domlage {
    double xFl = 0, yFl = 0, xDa = 0, yDa = 0;  // liquid point (x', y3) and vapour point (x'', y2)
};

// The falling curve of an isotherm in the superheated region, from the vapour point on.
void Ueberhitzt(draw::Canvas& c, const Domlage& jetzt, double xDa_vorher, bool papier, Dia_Belegt* linien) {
    const draw::Color rot = draw::QBColor(4);
    const double k = 0.009 * (jetzt.xDa - xDa_vorher + 10);
    // Near the critical point the vapour line turns back to the left; a curve bent upwards from there would
    // cross the whole chart, so the isotherm ends at the vapour line.
    if (k <= 0) return;
    double X = jetzt.xDa, Y = jetzt.yDa;
    for (int i = 1; i <= 44; ++i) {
        const double x = jetzt.xDa + 3 * i;
        double y = jetzt.yDa + k * (3.0 * i) * (3.0 * i);
        if (y > 456) y = 456;
        if (y != Y) Dia_Linie(c, linien, X, Y, x, y, rot);
        X = x;
        Y = y;
    }
    Dia_Linie(c, linien, X, Y, X + (456 - Y) / 40, 456, papier ? draw::QBColor(0) : rot);
}

}  // namespace

Dia_Isothermen Dia_Dom_zeichnen(draw::Canvas& c, const Dia_Skala& s, const std::vector<Dia_Zeile>& zeilen,
                                const refrigerant::Diagrammform& form, bool papier, Dia_Belegt* belegt) {
    const draw::Color cyan = draw::QBColor(3), rot = draw::QBColor(4);
    Dia_Isothermen isothermen;
    Domlage vorher, jetzt;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Dia_Zeile& z = zeilen[i];
        s.X(z.h1, jetzt.xFl);  // a value that cannot be placed keeps the previous row's
        s.Y(z.p3, jetzt.yFl);
        s.X(z.h2, jetzt.xDa);
        s.Y(z.p2, jetzt.yDa);
        if (i > 0) {
            Dia_Linie(c, belegt, vorher.xFl, vorher.yFl, jetzt.xFl, jetzt.yFl, cyan);
            Dia_Linie(c, belegt, vorher.xDa, vorher.yDa, jetzt.xDa, jetzt.yDa, cyan);
            const double t = z.t_K - 273.15;
            if (std::fmod(std::nearbyint(t), 10) == 0) {
                Dia_Linie(c, belegt, jetzt.xFl, jetzt.yFl, jetzt.xDa, jetzt.yDa, rot);
                Dia_Linie(c, belegt, jetzt.xFl, jetzt.yFl, jetzt.xFl, jetzt.yFl - kStrich, rot);
                const Dia_Bezug isotherme{Dia_Art::Isotherme, QLineF(jetzt.xFl, jetzt.yFl, jetzt.xDa, jetzt.yDa)};
                isothermen.bezuege.push_back(isotherme);
                const std::string text = draw::PrintItem(t).Text();
                const QPointF platz(jetzt.xFl - (papier ? 28 : 16), jetzt.yFl - 4);
                if (belegt)
                    belegt->isothermenzahlen.push_back(QRectF(QPointF(platz.x(), jetzt.yFl - kStrich),
                                                              QPointF(jetzt.xFl, jetzt.yFl + c.TextHeight(text))));
                // On paper the number takes the printer's colour.
                if (jetzt.xFl - 24 > 40) {
                    Dia_Wert zahl{text, papier ? c.ForeColor() : rot, platz, isotherme};
                    zahl.verzichtbar = true;
                    isothermen.zahlen.push_back(std::move(zahl));
                }
                if (form.Isothermen_ueberhitzt) Ueberhitzt(c, jetzt, vorher.xDa, papier, belegt);
            }
        }
        vorher = jetzt;
    }
    return isothermen;
}

}  // namespace diagram
