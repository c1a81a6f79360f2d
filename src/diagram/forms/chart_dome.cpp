#include "chart_dome.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/draw/canvas.h"

namespace diagram {

namespace {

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

// The place of an isotherm's number beside its liquid point (x', y3): where that is taken, above the isotherm and
// right of the texts in the way; none where no place is free.
std::optional<QRectF> Isothermen_Platz(const draw::Canvas& c, const Domlage& jetzt, double t, bool papier,
                                       const Dia_Belegt* belegt) {
    QRectF feld = Dia_Textfeld(c, jetzt.xFl - (papier ? 28 : 16), jetzt.yFl - 4, {t});
    if (!belegt || Dia_frei(*belegt, feld)) return feld;
    feld.moveBottom(jetzt.yFl - 1);
    constexpr int kVersuche = 4;
    for (int i = 0; i < kVersuche; ++i) {
        double rechts = feld.left();
        for (const QRectF& b : *belegt)
            if (Dia_trifft(b, feld)) rechts = std::max(rechts, b.right() + 1);
        if (rechts == feld.left()) return feld;
        feld.moveLeft(rechts);
    }
    return std::nullopt;
}

}  // namespace

void Dia_Dom_zeichnen(draw::Canvas& c, const Dia_Skala& s, const std::vector<Dia_Zeile>& zeilen,
                      const std::string& KaelteM_Name, bool papier, Dia_Belegt* belegt) {
    const draw::Color cyan = draw::QBColor(3), rot = draw::QBColor(4);
    const bool co2 = KaelteM_Name == "CO2" || KaelteM_Name == "R744";
    Domlage vorher, jetzt;
    // The dome's and the isotherms' lines, recorded once the numbers beside them stand.
    Dia_Belegt linien;
    Dia_Belegt* lin = belegt ? &linien : nullptr;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Dia_Zeile& z = zeilen[i];
        s.X(z.h1, jetzt.xFl);  // a value that cannot be placed keeps the previous row's
        s.Y(z.p3, jetzt.yFl);
        s.X(z.h2, jetzt.xDa);
        s.Y(z.p2, jetzt.yDa);
        if (i > 0) {
            Dia_Linie(c, lin, vorher.xFl, vorher.yFl, jetzt.xFl, jetzt.yFl, cyan);
            Dia_Linie(c, lin, vorher.xDa, vorher.yDa, jetzt.xDa, jetzt.yDa, cyan);
            const double t = z.t_K - 273.15;
            if (std::fmod(std::nearbyint(t), 10) == 0) {
                Dia_Linie(c, lin, jetzt.xFl, jetzt.yFl, jetzt.xDa, jetzt.yDa, rot);
                Dia_Linie(c, lin, jetzt.xFl, jetzt.yFl, jetzt.xFl, jetzt.yFl - 10, rot);
                const std::optional<QRectF> platz = Isothermen_Platz(c, jetzt, t, papier, belegt);
                if (jetzt.xFl - 24 > 40 && platz) {
                    if (!papier) c.SetForeColor(rot);
                    if (belegt) belegt->push_back(*platz);
                    c.SetCurrentX(platz->left());
                    c.SetCurrentY(platz->top());
                    c.Print({t});
                }
                if (!papier) c.SetForeColor(draw::QBColor(0));
                if (!co2) Ueberhitzt(c, jetzt, vorher.xDa, papier, lin);
            }
        }
        vorher = jetzt;
    }
    if (belegt) belegt->insert(belegt->end(), linien.begin(), linien.end());
}

}  // namespace diagram
