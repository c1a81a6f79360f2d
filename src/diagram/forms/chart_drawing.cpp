#include "chart_drawing.h"

#include <algorithm>
#include <utility>

#include "chart_dome.h"
#include "chart_frame.h"
#include "diagram/chart_table.h"
#include "cycle_context.h"
#include "diagram/diagram_state.h"
#include "platform/draw/printer.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "shell/design_defaults.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace diagram {

using shell::SubAct_pruef;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

void Seite_einrichten(Dia_Ziel& ziel, draw::Canvas& c, bool papier) {
    if (papier) {
        const std::string titel = rt::Prog_Titel + " " + kparam.Prog_Version + " - " + texte.Diagramm_Cap + " : " +
                                  texte.Kaeltemittel_Cap + " " + ziel.fluid->Name;
        if (ziel.drucker) ziel.drucker->SetOrientation(draw::vbPRORPortrait);
        if (ziel.Druck_Kopf) ziel.Druck_Kopf(ziel.kopf, titel, "1", 200, 800, 0);
        // Black, whatever colour an earlier printout's winter pass left on the printer.
        c.SetForeColor(draw::QBColor(0));
        c.SetFontSize(6);
        c.Scale(-75, -200, 700, 800);
    } else {
        c.Cls();
        // The frame's texts in black, whatever colour the last pass of an earlier drawing left.
        c.SetForeColor(draw::QBColor(0));
        if (ziel.Bildschirm_Hoehe < 8900)
            c.Scale(0, 0, 750, 660);
        else
            c.Scale(-75, 0, 750, 600);
    }
}

void Kreislauf(Dia_Lauf& l) {
    const std::string Modus_vorher = prog.Prog_Mode;
    const bool vom_Formular = prog.Prog_Mode == "SIM_PRO";  // the input form's run mode
    // The winter pass, where the plant's winter control holds its condensing temperature.
    l.Durchlaeufe = vom_Formular && l.tc_Winter ? 2 : 1;
    if (vom_Formular) prog.Prog_Mode = dia.Dia_Stufentext;
    Dia_Kreis k;
    k.Unterk_Eingabe = l.tu;
    for (k.Durchgang = 1; k.Durchgang <= l.Durchlaeufe; ++k.Durchgang) {
        Kreis_Durchgang(l, k);
        if (k.Durchgang == 1) Ablesung_Auslegung(l);
    }
    Unter_dem_Diagramm(l);
    prog.Prog_Mode = Modus_vorher;
}

// The values once every line is drawn: the cycle's first, then the numbers of the isotherms and of the psi scale
// where room is left. Where that leaves a tick of the psi scale without its number, the values are placed again,
// keeping clear of the place its number takes among the lines.
void Werte_setzen(Dia_Lauf& l, const std::vector<Dia_Wert>& isothermenzahlen, const std::vector<Dia_Wert>& psi,
                  const Dia_Beschriftung* vorbild) {
    Dia_Belegt belegt;
    Dia_Beschriftung beschriftung;
    std::vector<Dia_Druck> druck;
    const auto setzen = [&] {
        belegt = l.belegt;
        beschriftung = l.beschriftung;
        druck.clear();
        for (const std::vector<Dia_Wert>* werte : {&std::as_const(l.wartend), &isothermenzahlen, &psi})
            Dia_Werte_setzen(l.c, *werte, l.kreislinien, belegt, beschriftung, vorbild, druck);
    };
    setzen();
    std::vector<Dia_Wert> ohne_Zahl;
    for (const Dia_Wert& zahl : psi)
        if (std::none_of(beschriftung.gesetzt.begin(), beschriftung.gesetzt.end(), [&](const Dia_Gesetzt& g) {
                return g.bezug.art == Dia_Art::Skala && g.bezug.strecke == zahl.bezug.strecke;
            }))
            ohne_Zahl.push_back(zahl);
    if (!ohne_Zahl.empty()) {
        l.belegt.skalenzahlen = Dia_Plaetze(l.c, ohne_Zahl, l.belegt, l.beschriftung.bezuege);
        if (!l.belegt.skalenzahlen.empty()) setzen();
    }
    l.belegt = std::move(belegt);
    l.beschriftung = std::move(beschriftung);
    Dia_Werte_drucken(l.c, druck);
}

}  // namespace

void LogPh_zeichnen(Dia_Ziel& ziel) {
    const int modus = dia.LogPh_Modus;
    const bool papier = modus >= 4 && modus <= 6;
    if (!(modus >= 1 && modus <= 6) || (papier && !ziel.papier) || (!papier && !ziel.fenster)) return;
    if (!ziel.fluid) return;
    draw::Canvas& c = papier ? *ziel.papier : *ziel.fenster;

    SubAct_pruef();
    Dia_Was_wenn& w = ziel.werte;
    const refrigerant::Fluid& fluid = *ziel.fluid;
    Dia_Lauf l{c, papier, fluid, ziel.kreis, {}, ziel.anzeige};
    l.tc_Winter = ziel.tc_Winter;
    l.Winter_vom_Jahr = ziel.Winter_vom_Jahr;
    l.tohEV = rt::Val_Komma(w.toh_EV_act);
    l.tohSL = rt::Val_Komma(w.toh_SL_act);
    l.tu = rt::Val_Komma(w.tu_act);
    l.tuWT = rt::Val_Komma(w.tu_WT_act);
    l.t0 = rt::Val_Komma(w.to_act);
    const double tc = rt::Val_Komma(w.tc_act);
    l.k.Kreis_Vorgabe.tSaugEnd = l.t0 + l.tohEV + l.tohSL;
    l.k.Kreis_Vorgabe.Ueberh_K = l.tohEV;
    ziel.anzeige.VerdTemp = rt::CStr(l.t0);
    ziel.anzeige.KondTemp = rt::CStr(tc);

    Seite_einrichten(ziel, c, papier);
    const std::vector<Dia_Zeile> zeilen = Dia_Zeilen_lesen(fluid);
    l.s = Dia_Skala_finden(zeilen, fluid.Fakten.Diagramm);
    logpH_Var.pDia_max = l.s.pDia_max;
    logpH_Var.pDia_Dekaden = l.s.pDia_Dekaden;
    const std::vector<Dia_Wert> psi = Dia_Rahmen_zeichnen(c, l.s, papier, &l.belegt);
    const Dia_Isothermen isothermen = Dia_Dom_zeichnen(c, l.s, zeilen, fluid.Fakten.Diagramm, papier, &l.belegt);
    l.beschriftung.bezuege = isothermen.bezuege;
    for (const Dia_Wert& zahl : psi) l.beschriftung.bezuege.push_back(zahl.bezug);
    if (modus != 1 && modus != 4) Kreislauf(l);
    Werte_setzen(l, isothermen.zahlen, psi, papier ? ziel.vorbild : nullptr);
    ziel.beschriftung = std::move(l.beschriftung);

    if (papier) {
        // The winter pass's grey stays on this page: the printer's next page head is black.
        c.SetForeColor(draw::QBColor(0));
    }
    if (papier && ziel.drucker) {
        ziel.drucker->NewPage();
        ziel.drucker->EndDoc();
    }
}

}  // namespace diagram
