// The values written at the points of a cycle pass.
#include <algorithm>
#include <cmath>
#include <optional>

#include "cycle_context.h"
#include "platform/draw/canvas.h"
#include "shell/language_texts.h"

namespace diagram {

using shell::texte;

namespace {

std::string Druck_Text(const std::string& name, double p) {
    return name + Dia_Zahl(p, "##.##") + " bar a/" + Dia_Zahl(p * psi_je_bar, "###.#") + " psi";
}

std::string Enthalpie(const std::string& name, double h) {
    return name + Dia_Zahl(h, "####.#") + " " + texte.Unit_kJ_kg;
}

}  // namespace

void Kreis_Text(Dia_Lauf& l, draw::Canvas& c, double x, double y, std::initializer_list<draw::PrintItem> items) {
    std::string text;
    for (const draw::PrintItem& item : items) text += item.Text();
    l.wartend.push_back({&c, x, y, std::move(text), c.ForeColor()});
}

namespace {

// How much of the chart a text's place must keep clear of.
enum class Anspruch {
    Alles,         // every line and text
    Kreis_Texte,   // the cycle's lines and the texts: a white ground hides the grid, the dome and the isotherms
    Texte,         // the texts alone: a white ground hides the lines
};

bool Frei(const Dia_Lauf& l, const Dia_Belegt& belegt, const QRectF& feld, Anspruch anspruch) {
    if (anspruch == Anspruch::Alles) return Dia_frei(belegt, feld);
    if (anspruch == Anspruch::Kreis_Texte && &belegt == &l.belegt && !Dia_frei(l.kreislinien, feld)) return false;
    for (const QRectF& b : belegt)
        if (b.width() != 0 && b.height() != 0 && b.intersects(feld)) return false;
    return true;
}

// The first place that keeps clear of what `anspruch` says: the asked line, then a few lines below and above it
// (down first), first at the asked x, then by quarters of the text's width to the right and the left, within the
// output.
std::optional<QRectF> Freier_Platz(const Dia_Lauf& l, const Dia_Belegt& belegt, const QRectF& gefragt, double links,
                                   double rechts, Anspruch anspruch) {
    constexpr int kZeilen = 8, kVersaetze = 4;
    if (gefragt.height() <= 0) return std::nullopt;
    for (int v = 0; v <= 2 * kVersaetze; ++v) {
        const double versatz = (v + 1) / 2 * gefragt.width() / 4 * (v % 2 == 1 ? 1 : -1);
        QRectF box = gefragt.translated(versatz, 0);
        if (box.left() < links || box.right() > rechts) continue;
        for (int i = 0; i <= kZeilen; ++i)
            for (const double richtung : {1.0, -1.0}) {
                box.moveTop(gefragt.top() + richtung * i * gefragt.height());
                if (Frei(l, belegt, box, anspruch)) return box;
            }
    }
    return std::nullopt;
}

void Setzen(Dia_Lauf& l, const Dia_Kreistext& t) {
    draw::Canvas& c = *t.c;
    Dia_Belegt& belegt = &c == &l.c ? l.belegt : l.belegt_fenster;
    const double hoehe = c.TextHeight(t.text), breite = c.TextWidth(t.text);
    // A text at a point near the output's right edge (a discharge point far out) stays whole on it.
    const double links = c.ScaleLeft(), rechts = c.ScaleLeft() + c.ScaleWidth();
    const QRectF gefragt(std::max(links, std::min(t.x, rechts - breite)), t.y, breite, hoehe);
    // Where the lines leave no place near its point, the text stands on a white ground that hides the lines under
    // it, not the cycle's where it can, and clear of the other texts where it can.
    std::optional<QRectF> box;
    bool auf_Grund = false;
    for (const Anspruch anspruch : {Anspruch::Alles, Anspruch::Kreis_Texte, Anspruch::Texte}) {
        if ((box = Freier_Platz(l, belegt, gefragt, links, rechts, anspruch))) break;
        auf_Grund = true;
    }
    const QRectF platz = box.value_or(gefragt);
    const draw::Color vorher = c.ForeColor();
    if (auf_Grund) {
        c.SetDrawWidth(1);
        c.Line(platz.left(), platz.top(), platz.right(), platz.bottom(), draw::QBColor(15),
               draw::LineShape::FilledBox);
    }
    belegt.push_back(platz);
    c.SetForeColor(t.farbe);
    Dia_Text(c, platz.left(), platz.top(), {t.text});
    c.SetForeColor(vorher);
}

}  // namespace

void Kreis_Texte_setzen(Dia_Lauf& l) {
    for (const Dia_Kreistext& t : l.wartend) Setzen(l, t);
    l.wartend.clear();
}

void Kreis_Linie(Dia_Lauf& l, double x1, double y1, double x2, double y2) {
    Dia_Linie(l.c, &l.belegt, x1, y1, x2, y2);
    Dia_Strich_belegen(l.kreislinien, x1, y1, x2, y2);
}

void Kaelteeffekt(const Dia_Lauf& l, Dia_Kreis& k) {
    const double hDa_t0 = l.k.Satt_t0.hDa_t0;
    k.h_VerdAus = hDa_t0 + l.k.Kreis_Vorgabe.Ueberh_K * l.k.Stoffwerte.cpDa_Ueberh;
    const bool co2 = Dia_CO2(l);
    k.h_Ventil = co2 ? k.h3_satt
                     : l.k.Satt_tc.hFl_tc - l.k.Stoffwerte.cpFl * (l.k.Mitteldruck.Unterk_ECO_K + k.Unterk_Eingabe);
    k.dho = co2 ? hDa_t0 - k.h_GCaus : k.h_VerdAus - k.h_Ventil;
}

void Kreis_Texte(Dia_Lauf& l, Dia_Kreis& k) {
    draw::Canvas& c = l.c;
    const double x = k.x_KondEnde - 20;
    Kreis_Text(l, c, x, k.y_pc - 15, {"tend=", std::floor(k.t2_K - 273.15), texte.Unit_C});
    Kreis_Text(l, c, x, k.y_pc + 12, {Enthalpie("hend=", k.h2)});
    if (l.k.dp_DL_mbar != 0) Kreis_Text(l, c, x, k.y_pc, {"dpDL=", std::floor(l.k.dp_DL_mbar), " mbar"});
    if (l.k.dp_SL_mbar != 0) Kreis_Text(l, c, 528, k.y_po, {"dpSL=", std::floor(l.k.dp_SL_mbar), " mbar"});
    if (k.Durchgang == 1) Kreis_Text(l, c, k.x_Ventil + 70, k.y_po - 14, {Druck_Text("po=", l.k.Satt_t0.p0)});
    Kreis_Text(l, c, k.x_Ventil - 100, k.y_pc - 14, {Druck_Text("pc=", l.k.Satt_t0.pc)});
    // The winter pass writes its values at the evaporation line below the design pass's, under its own
    // bracket, so that the two sets stand apart.
    const double unten = k.Versatz;
    if (k.Durchgang == 1)
        Kreis_Text(l, c, k.x_Ventil + 5, k.y_po - 30, {texte.Dampfgehalt_Cap + ": ", std::floor(100 * k.x_Dampf), " % "});
    else
        Kreis_Text(l, c, k.x_Unterk + (k.x_Ventil - k.x_Unterk) / 1.5, k.y_po + 49 + unten,
                 {texte.Dampfgehalt_Cap + ": ", std::floor(100 * k.x_Dampf), " % "});
    Kreis_Text(l, c, k.x_Ventil - 20, k.y_po + 20 + unten, {Enthalpie("h1=", k.h_Ventil)});
    Kreis_Text(l, c, k.x_VerdAus, k.y_po + 20 + unten, {Enthalpie("h2=", k.h_VerdAus)});
    Kreis_Text(l, c, k.x_Ventil + (k.x_VerdAus - k.x_Ventil) / (l.papier ? 4 : 3), k.y_po + 5 + unten,
             {Enthalpie("dho=", k.dho)});
}

}  // namespace diagram
