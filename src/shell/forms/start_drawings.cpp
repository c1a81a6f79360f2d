#include "start_drawings.h"

#include <cmath>

namespace shell {

namespace {

// Square units: the area is 100 wide and as high as its proportions give; y grows downward unless
// `aufwaerts` is set.
double Quadratisch(draw::Canvas& c, bool aufwaerts) {
    const double hoehe = 100 * c.ScaleHeight() / c.ScaleWidth();
    if (aufwaerts)
        c.Scale(0, hoehe, 100, 0);
    else
        c.Scale(0, 0, 100, hoehe);
    return hoehe;
}

// A horizontal coil from x1 to x2 at height y: straight ends and a zigzag of `zacken` teeth between.
void Rohrschlange(draw::Canvas& c, double x1, double x2, double y, int zacken, double ausschlag) {
    const double rand = (x2 - x1) / 6;
    const double schritt = (x2 - x1 - 2 * rand) / (2 * zacken);
    c.Line(x1, y, x1 + rand, y);
    double x = x1 + rand;
    for (int i = 0; i < 2 * zacken; ++i) {
        const double y2 = i == 2 * zacken - 1 ? y : (i % 2 == 0 ? y - ausschlag : y + ausschlag);
        const double y1 = i == 0 ? y : (i % 2 == 0 ? y + ausschlag : y - ausschlag);
        c.Line(x, y1, x + schritt, y2);
        x += schritt;
    }
    c.Line(x, y, x2, y);
}

// An arrow head at (x, y) pointing along (dx, dy), a unit vector.
void Pfeilspitze(draw::Canvas& c, double x, double y, double dx, double dy, double laenge) {
    const double breite = laenge / 2;
    for (int seite : {-1, 1})
        c.Line(x, y, x - dx * laenge + seite * dy * breite, y - dy * laenge - seite * dx * breite);
}

void Pfeil(draw::Canvas& c, double x1, double y1, double x2, double y2, double spitze) {
    c.Line(x1, y1, x2, y2);
    const double laenge = std::hypot(x2 - x1, y2 - y1);
    Pfeilspitze(c, x2, y2, (x2 - x1) / laenge, (y2 - y1) / laenge, spitze);
}

}  // namespace

void Kreislauf_zeichnen(draw::Canvas& c, draw::Color farbe) {
    const double hoehe = Quadratisch(c, false);
    const double mitte = hoehe / 2;
    const double oben = mitte - 28, unten = mitte + 28, links = 18, rechts = 80;
    c.SetForeColor(farbe);
    c.SetDrawWidth(2);

    Rohrschlange(c, links, rechts, oben, 5, 4);   // condenser
    Rohrschlange(c, links, rechts, unten, 5, 4);  // evaporator

    // Compressor: a circle with the two converging lines of the pump, discharge upward.
    const double r = 9;
    c.Circle(rechts, mitte, r);
    c.Line(rechts - 6, mitte - 5, rechts + 6, mitte - 2);
    c.Line(rechts - 6, mitte + 5, rechts + 6, mitte + 2);
    c.Line(rechts, oben, rechts, mitte - r);
    c.Line(rechts, mitte + r, rechts, unten);

    // Expansion valve: two triangles meeting at their tips.
    const double v = 6;
    c.Line(links, oben, links, mitte - v);
    c.Line(links, mitte + v, links, unten);
    for (double seite : {-v, v}) {
        c.Line(links - v, mitte + seite, links + v, mitte + seite);
        c.Line(links - v, mitte + seite, links, mitte);
        c.Line(links + v, mitte + seite, links, mitte);
    }

    // Flow: to the left through the condenser, to the right through the evaporator.
    Pfeilspitze(c, links + 4, oben, -1, 0, 4);
    Pfeilspitze(c, rechts - 4, unten, 1, 0, 4);

    // Heat leaves the condenser and enters the evaporator.
    c.SetDrawWidth(1);
    for (double x : {38.0, 49.0, 60.0}) {
        Pfeil(c, x, oben - 7, x, oben - 17, 3);
        Pfeil(c, x, unten + 17, x, unten + 7, 3);
    }
}

void Diagramm_zeichnen(draw::Canvas& c, draw::Color farbe) {
    const double hoehe = Quadratisch(c, true);
    c.SetForeColor(farbe);
    c.SetDrawWidth(1);

    // Axes with the enthalpy to the right and the log pressure upward.
    const double x0 = 12, y0 = 10;
    Pfeil(c, x0, y0, x0, hoehe - 6, 3);
    Pfeil(c, x0, y0, 94, y0, 3);
    c.SetCurrentX(x0 + 3);
    c.SetCurrentY(hoehe - 4);
    c.Print({"log p"});
    c.SetCurrentX(90);
    c.SetCurrentY(y0 + 9);
    c.Print({"h"});

    // The two-phase dome: liquid line on the left, vapour line on the right, meeting at the critical point.
    const double fuss = y0 + 4, kuppe = hoehe - 16, spitze_x = 46, links = 24, rechts = 34;
    const auto rand_x = [&](double y, double seite) {
        return spitze_x + seite * std::sqrt(1 - (y - fuss) / (kuppe - fuss));
    };
    const int teile = 24;
    for (double seite : {-links, rechts})
        for (int i = 0; i < teile; ++i) {
            const double ya = fuss + (kuppe - fuss) * i / teile, yb = fuss + (kuppe - fuss) * (i + 1) / teile;
            c.Line(rand_x(ya, seite), ya, rand_x(yb, seite), yb);
        }

    // The cycle: compression, condensing with subcooling, throttling, evaporation with superheat.
    const double p_verd = fuss + 0.25 * (kuppe - fuss), p_kond = fuss + 0.7 * (kuppe - fuss);
    const double x3 = rand_x(p_kond, -links) - 2, x1 = rand_x(p_verd, rechts) + 3, x2 = x1 + 14;
    c.SetDrawWidth(2);
    Pfeil(c, x1, p_verd, x2, p_kond, 3);
    Pfeil(c, x2, p_kond, x3, p_kond, 3);
    Pfeil(c, x3, p_kond, x3, p_verd, 3);
    Pfeil(c, x3, p_verd, x1, p_verd, 3);
}

}  // namespace shell
