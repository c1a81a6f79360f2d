// The values written at the points of a cycle pass.
#include <cmath>

#include "cycle_context.h"
#include "platform/draw/canvas.h"
#include "platform/runtime/rounding.h"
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

bool Gleicher_Ort(const Dia_Bezug& a, const Dia_Bezug& b) {
    return a.art == b.art && Dia_Abstand(a.strecke, b.strecke) <= 0.5;
}

}  // namespace

void Bezug_melden(Dia_Lauf& l, const Dia_Bezug& bezug) { l.beschriftung.bezuege.push_back(bezug); }

void Kreis_Text(Dia_Lauf& l, const Dia_Kreis& k, const Dia_Bezug& bezug, double x, double y,
                std::initializer_list<draw::PrintItem> items) {
    std::string text;
    for (const draw::PrintItem& item : items) text += item.Text();
    Bezug_melden(l, bezug);
    if (k.Durchgang == 2)
        for (const Dia_Wert& w : l.wartend)
            if (w.text == text && Gleicher_Ort(w.bezug, bezug)) return;
    Dia_Wert w{text, l.c.ForeColor(), QPointF(x, y), bezug};
    // At the evaporating pressure both passes meet: the winter pass's values stand below the design pass's, from
    // where the winter pass's refrigerating effect is written down.
    if (l.Durchlaeufe == 2 && (bezug.art == Dia_Art::Verdampfer || bezug.art == Dia_Art::Klammer)) {
        const double grenze = k.y_po + Winterversatz(l) + 5;
        if (k.Durchgang == 2)
            w.oben_min = grenze;
        else
            w.unten_max = grenze;
    }
    l.wartend.push_back(std::move(w));
}

void Kreis_Linie(Dia_Lauf& l, double x1, double y1, double x2, double y2) {
    Dia_Linie(l.c, &l.belegt, x1, y1, x2, y2);
    l.kreislinien.push_back(QLineF(x1, y1, x2, y2));
}

void Kaelteeffekt(const Dia_Lauf& l, Dia_Kreis& k) {
    const double hDa_t0 = l.k.Satt_t0.hDa_t0;
    k.h_VerdAus = hDa_t0 + l.k.Kreis_Vorgabe.Ueberh_K * l.k.Stoffwerte.cpDa_Ueberh;
    k.dho = Dia_CO2(l) ? hDa_t0 - k.h_GCaus : k.h_VerdAus - k.h_Ventil;
}

Dia_Bezug Verdampfung(const Dia_Kreis& k) {
    return {Dia_Art::Druckniveau, QLineF(k.x_Ventil, k.y_po, k.x_Saug, k.y_po)};
}

Dia_Bezug Kondensation(const Dia_Kreis& k) {
    return {Dia_Art::Druckniveau, QLineF(k.zweistufig ? k.x_HD_Fl : k.x_Ventil, k.y_pc, k.x_Druck, k.y_pc)};
}

void Kreis_Texte(Dia_Lauf& l, Dia_Kreis& k) {
    // The discharge temperature and enthalpy name the end of the compression to the condensing pressure: with two
    // stages, the high stage's.
    const Dia_Bezug druckende{Dia_Art::Druckende, Punkt(k.x_Druck, k.y_pc)};
    const double x = k.x_Druck - 20;
    Kreis_Text(l, k, druckende, x, k.y_pc - 15, {"tend=", rt::CutDecimal(k.t2_K - 273.15, 0), texte.Unit_C});
    // The discharge line's pressure drop is the plant's: the winter pass does not repeat it.
    if (l.k.dp_DL_mbar != 0 && k.Durchgang == 1)
        Kreis_Text(l, k, druckende, x, k.y_pc, {"dpDL=", rt::CutDecimal(l.k.dp_DL_mbar, 0), " mbar"});
    Kreis_Text(l, k, druckende, x, k.y_pc + 12, {Enthalpie("hend=", k.h2)});
    if (l.k.dp_SL_mbar != 0)
        Kreis_Text(l, k, {Dia_Art::Saugleitung, QLineF(k.x_VerdAus, k.y_po, k.x_Saug, k.y_pSaug)}, 528, k.y_po,
                   {"dpSL=", rt::CutDecimal(l.k.dp_SL_mbar, 0), " mbar"});
    if (k.Durchgang == 1)
        Kreis_Text(l, k, Verdampfung(k), k.x_Ventil + 70, k.y_po - 14, {Druck_Text("po=", l.k.Satt_t0.p0)});
    const Dia_Bezug kondensation = Kondensation(k);
    Kreis_Text(l, k, kondensation, kondensation.strecke.x1() - 100, k.y_pc - 14, {Druck_Text("pc=", l.k.Satt_t0.pc)});
    // The evaporation bracket's ticks mark the pass's evaporator inlet and outlet; the winter pass's hang lower, so
    // that its values stand below the design pass's. A transcritical CO2 plant's evaporator is fed from the receiver
    // and has its own bracket.
    const bool co2 = Dia_CO2(l);
    const double unten = co2 ? k.Sammlerklammer_unten() : k.Klammer_unten();
    const Dia_Bezug eintritt{Dia_Art::Verdampfer, QLineF(k.x_Ventil, k.y_po, k.x_Ventil, k.Klammer_unten())};
    const Dia_Bezug verdampfer_eintritt =
        co2 ? Dia_Bezug{Dia_Art::Verdampfer, QLineF(k.Sammler.x_Fl, k.y_po, k.Sammler.x_Fl, unten)} : eintritt;
    const Dia_Bezug austritt{Dia_Art::Verdampfer, QLineF(k.x_VerdAus, k.y_po, k.x_VerdAus, unten)};
    const double versatz = k.Versatz;
    const std::string dampf =
        texte.Dampfgehalt_Cap + ": " +
        (k.Sammler_unter_p0 ? std::string(kKeinWert)
                            : draw::PrintItem(rt::CutDecimal(100 * k.x_Dampf, 0)).Text() + " % ");
    if (k.Durchgang == 1)
        Kreis_Text(l, k, verdampfer_eintritt, k.x_Ventil + 5, k.y_po - 30, {dampf});
    else
        Kreis_Text(l, k, verdampfer_eintritt, k.x_Unterk + (k.x_Ventil - k.x_Unterk) / 1.5, k.y_po + 49 + versatz,
                   {dampf});
    Kreis_Text(l, k, eintritt, k.x_Ventil - 20, k.y_po + 20 + versatz, {Enthalpie("h1=", k.h_Ventil)});
    Kreis_Text(l, k, austritt, k.x_VerdAus, k.y_po + 20 + versatz, {Enthalpie("h2=", k.h_VerdAus)});
    const double x_dhEnde = co2 ? k.x_ZwDa : k.x_VerdAus, y_Klammer = k.y_po + 14 + versatz;
    Kreis_Text(l, k, {Dia_Art::Klammer, QLineF(k.x_Ventil, y_Klammer, x_dhEnde, y_Klammer)},
               k.x_Ventil + (k.x_VerdAus - k.x_Ventil) / (l.papier ? 4 : 3), k.y_po + 5 + versatz,
               {Enthalpie("dho=", k.dho)});
}

}  // namespace diagram
