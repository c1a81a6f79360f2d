// The values written at the points of a cycle pass.
#include <algorithm>
#include <cmath>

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
    Dia_Belegt& belegt = &c == &l.c ? l.belegt : l.belegt_fenster;
    const double hoehe = c.TextHeight(text), breite = c.TextWidth(text);
    // A text at a point near the output's right edge (a discharge point far out) stays whole on it.
    const double rechts = c.ScaleLeft() + c.ScaleWidth();
    QRectF box(std::max(c.ScaleLeft(), std::min(x, rechts - breite)), y, breite, hoehe);
    // The nearest free line, a few lines down or up at most (down first); then the same right of the texts in the
    // way (a text at the pressure scales reaches over both columns of their numbers). A text that finds no place
    // stands where it was asked to.
    const auto freie_Zeile = [&] {
        constexpr int kVersuche = 8;
        for (int i = 1; i <= kVersuche && !Dia_frei(belegt, box) && hoehe > 0; ++i) {
            box.moveTop(y + i * hoehe);
            if (!Dia_frei(belegt, box)) box.moveTop(y - i * hoehe);
        }
        return Dia_frei(belegt, box);
    };
    const QRectF gefragt = box;
    if (!freie_Zeile()) {
        box = gefragt;
        for (const QRectF& b : belegt)
            if (Dia_trifft(b, gefragt)) box.moveLeft(std::max(box.left(), b.right() + 1));
        if (box.right() > rechts || !freie_Zeile()) box = gefragt;
    }
    belegt.push_back(box);
    Dia_Text(c, box.left(), box.top(), {text});
}

void Kreis_Linie(Dia_Lauf& l, double x1, double y1, double x2, double y2) {
    l.c.Line(x1, y1, x2, y2);
    Dia_Strich_belegen(l.belegt, x1, y1, x2, y2);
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
