// One pass of the cycle in the chart: state points, compressor, chart points, the lines of the pass.
#include <cmath>
#include <optional>
#include <vector>

#include "cycle_context.h"
#include "diagram/diagram_state.h"
#include "platform/draw/canvas.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "refrigerant/compressor_model.h"
#include "refrigerant/compressor_power.h"
#include "refrigerant/cycle_state_points.h"
#include "refrigerant/economiser.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/properties.h"
#include "shell/program_state.h"

namespace diagram {

using refrigerant::Eco_Bilanz;
using refrigerant::KM_Stoffwerte;
using refrigerant::Kreis_Leistung;
using refrigerant::Kreis_Zustand_Typ;
using refrigerant::Kreis_Punkte;
using refrigerant::Potenz;
using refrigerant::Setze;
using refrigerant::Teile;
using refrigerant::Verd_Endtemp;
using shell::prog;

// Every transcritical CO2 branch of a pass asks through this test, which holds only when the
// cycle's CO2_Transkrit is exactly 1.
bool Dia_CO2(const Dia_Lauf& l) { return l.k.CO2_Transkrit == 1; }

// The CO2 offset is the larger one because its receiver bracket ends at y_po + 34 rather than y_po
// + 17, so the winter values must clear it.
double Winterversatz(const Dia_Lauf& l) { return Dia_CO2(l) ? kWinterVersatz_CO2 : kWinterVersatz; }

namespace {

// Returns a reference, so the steps write subcooling back into the cycle's specification that each
// Kreis_Punkte call reads.
double& Unterk_K(Dia_Lauf& l) { return l.k.Kreis_Vorgabe.Unterk_K; }

// On paper the cycle stands out from the grid by its weight, the design pass the most.
int Linienbreite(const Dia_Lauf& l, const Dia_Kreis& k) {
    // On the window both passes draw at width 2; on paper the design pass draws at 8 and the
    // winter pass at 4.
    if (!l.papier) return 2;
    return k.Durchgang == 1 ? kPapierLinie : kPapierLinie / 2;
}
double& tSaugEnd(Dia_Lauf& l) { return l.k.Kreis_Vorgabe.tSaugEnd; }

void Einstellen(Dia_Lauf& l, Dia_Kreis& k) {
    // Economiser plants take the two-stage path too, so their intermediate-pressure points and
    // texts are drawn.
    k.zweistufig = prog.Prog_Mode == "2stage" || l.k.ECO_flag == 1;
    if (l.k.WT_SLFL_flag == 1) k.Unterk_Eingabe = l.tu + l.tuWT;
    k.Versatz = k.Durchgang == 2 ? Winterversatz(l) : 0;
    if (k.Durchgang == 1) {
        // The design pass's condensing temperature comes from logpH_Var's start value, converted
        // from kelvin to °C.
        k.tc = logpH_Var.tcK_Start - 273.15;
        if (Dia_CO2(l)) k.Unterk_Eingabe = 0;
    } else {
        // Without a winter condensing temperature the pass keeps tc as it stands in k.
        k.tc = l.tc_Winter.value_or(k.tc);
        // The winter pass is told apart: light blue on the window, grey and lighter on paper.
        l.c.SetForeColor(draw::QBColor(l.papier ? 8 : 9));
    }
    // Subcooling has to be written here, before Zustandspunkte first evaluates the state points.
    Unterk_K(l) = k.Unterk_Eingabe;
}

void Zustandspunkte(Dia_Lauf& l, Dia_Kreis& k) {
    if (Dia_CO2(l)) {
        // For CO2, a first evaluation with t0 + 7 as condensing temperature yields the liquid cp.
        // It is kept in cpFl_sub and restored after the economiser balance, since the later
        // evaluations overwrite Stoffwerte.
        Kreis_Punkte(l.fluid, l.k, l.t0, l.t0 + 7, tSaugEnd(l), Unterk_K(l));
        k.cpFl_sub = l.k.Stoffwerte.cpFl;
    }
    Kreis_Punkte(l.fluid, l.k, l.t0, k.tc, tSaugEnd(l), Unterk_K(l));
    // Reset to 0 so that the subcooling set below is this pass's economiser share plus the entered
    // value, not a leftover of the pass before.
    l.k.Mitteldruck.Unterk_ECO_K = 0;
    k.m_ND_Eco = Eco_Bilanz(l.k, 1, 10);
    Unterk_K(l) = l.k.Mitteldruck.Unterk_ECO_K + k.Unterk_Eingabe;
    if (Dia_CO2(l)) l.k.Stoffwerte.cpFl = k.cpFl_sub;
    k.h3_satt = l.k.Satt_tc.hFl_tc;
    if (l.k.WT_SLFL_flag == 1) {
        double waerme = 0;
        // The suction-liquid exchanger moves the liquid's heat into the suction gas:
        // tuWT·cpFl/cpDa_Ueberh kelvin. For example, 5 K·1.4/0.9 gives 7.8 K. This only applies
        // when CO2_Transkrit is 0; if the division fails, the gain stays 0.
        if (l.k.CO2_Transkrit == 0) Teile(l.tuWT * l.k.Stoffwerte.cpFl, l.k.Stoffwerte.cpDa_Ueberh, waerme);
        tSaugEnd(l) = l.t0 + l.tohEV + l.tohSL + waerme;
    }
    Kreis_Punkte(l.fluid, l.k, l.t0, k.tc, tSaugEnd(l), Unterk_K(l));
    // A two-stage transcritical plant's receiver lies at the intermediate pressure of the pass being drawn, not at
    // the one the pass before left: the design column is the same with a winter pass beside it or without.
    if (Dia_CO2(l) && k.zweistufig) Zwischendruck_setzen(l);
    if (Dia_CO2(l)) CO2_Zustaende(l, k);
    // A receiver at or below p0 later blanks the vapour content in the chart, the read-out and the
    // window.
    k.Sammler_unter_p0 = Dia_CO2(l) && l.k.p_MD <= l.k.Satt_t0.p0;
}

void Verdichter(Dia_Lauf& l, Dia_Kreis& k) {
    const double p0 = l.k.Satt_t0.p0, pc = l.k.Satt_t0.pc;
    // Line drops are in mbar: with p0 = 3.0 bar and dp_SL_mbar = 200, suction is at 2.8 bar.
    const double pSaug = p0 - l.k.dp_SL_mbar / 1000, pDruck = pc + l.k.dp_DL_mbar / 1000;
    l.s.Y(p0, k.y_po);
    l.s.Y(pSaug, k.y_pSaug);
    if (l.s.Y(pDruck, k.y_pDruck)) k.y_pDruck -= 3;
    Setze(Verd_Endtemp(l.fluid, l.k, 10, pSaug, pDruck, tSaugEnd(l) + 273.15, l.k.Stoffwerte.kappa_eff), k.t2_K);
    const Kreis_Zustand_Typ& kz = l.k.Kreis_Zustand;
    const double P = Kreis_Leistung(l.fluid, l.k, pSaug, pDruck, kz.t0_K, kz.tc_K, kz.m_KM, tSaugEnd(l),
                                    l.k.Satt_tc.hDa_tc, l.k.Satt_t0.hDa_t0);
    k.P_gesamt = P;
    // If P is zero, EER_bekannt is false and the window keeps its previous EER_ACT.
    k.EER_bekannt = Teile(l.k.Q0_kW, P, k.EER);
    if (Dia_CO2(l) && l.k.ParaL_flag == 1) CO2_Parallelleistung(l, k);
    if (k.EER_bekannt && k.Durchgang == 1) l.anzeige.EER_ACT = rt::StrCut(k.EER, 2);
}

void Kreispunkte(Dia_Lauf& l, Dia_Kreis& k) {
    const auto& sw = l.k.Stoffwerte;
    const double hDa_t0 = l.k.Satt_t0.hDa_t0;
    // The valve inlet takes the total subcooling (entered plus economiser): 250 − 1.5·6 = 241
    // kJ/kg. x_Unterk below takes the entered part only.
    k.h_Ventil = k.h3_satt - sw.cpFl * Unterk_K(l);
    l.s.X(k.h_Ventil, k.x_Ventil);
    l.s.X(l.k.Satt_tc.hFl_tc - sw.cpFl * k.Unterk_Eingabe, k.x_Unterk);
    l.s.X(hDa_t0 + sw.cpDa_Ueberh * l.k.Kreis_Vorgabe.Ueberh_K, k.x_VerdAus);
    l.s.X(hDa_t0 + sw.cpDa_Ueberh * std::fabs(tSaugEnd(l) - l.t0), k.x_Saug);
    // This is the EN 12900 effect referred to 20 °C suction gas: at t0 = −10, it adds 30·cpDa_Saug
    // to hDa_t0 − h3_satt.
    k.dh_EN12900 = (hDa_t0 - k.h3_satt) + (20 - l.t0) * sw.cpDa_Saug;
}

void Druckpunkt(Dia_Lauf& l, Dia_Kreis& k) {
    KM_Stoffwerte(l.fluid, l.k, k.tc + 273.15, k.t2_K, tSaugEnd(l));
    const double pc = l.k.Satt_t0.pc;
    double h2 = l.k.Satt_tc.hDa_tc + l.k.Stoffwerte.cpDa_t2 * std::fabs(k.t2_K - 273.15 - k.tc);
    // Above 72.1 bar the superheat term is scaled by (97.8/pc)^0.99·(p0/30)^0.99. If either power
    // fails, the unscaled h2 stays.
    if (Dia_CO2(l) && pc > 72.1) {
        double f1 = 0, f2 = 0;
        if (Potenz(97.8 / pc, 0.99, f1) && Potenz(l.k.Satt_t0.p0 / 30, 0.99, f2))
            h2 = l.k.Satt_tc.hDa_tc + l.k.Stoffwerte.cpDa_t2 * std::fabs(k.t2_K - 273.15 - k.tc) * f1 * f2;
    }
    Setze(h2, k.h2);
    l.s.X(k.h2, k.x_Druck);
    l.s.Y(pc, k.y_pc);
    k.y_Kond = k.y_pc;
    k.x_KondEnde = k.x_Druck;
    double x = 0;
    const refrigerant::Satt_t0_Typ& s0 = l.k.Satt_t0;
    // Vapour content is (hFl_tc − hFl_t0)/(hDa_t0 − hFl_t0), e.g. 60/200 = 0.30. If it is skipped,
    // x_Dampf keeps its previous value.
    if (!k.Sammler_unter_p0 && Teile(l.k.Satt_tc.hFl_tc - s0.hFl_t0, s0.hDa_t0 - s0.hFl_t0, x))
        k.x_Dampf = std::fabs(x);
    if (k.Durchgang == 1)
        l.anzeige.xDampf = k.Sammler_unter_p0 ? kKeinWert : rt::CStr(rt::CutDecimal(k.x_Dampf, 2));
    l.anzeige.Label19_sichtbar = false;
    if (k.zweistufig) Zweistufig_Linien(l, k);
}

void Sauglinie(Dia_Lauf& l, Dia_Kreis& k) {
    Kreis_Linie(l, k.x_VerdAus, k.y_po, k.x_Saug, k.y_pSaug);
    const double r = l.papier ? 2 : 3;
    l.c.Circle(k.x_VerdAus, k.y_po, l.papier ? 1 : 2);
    l.c.Circle(k.x_VerdAus, k.y_po, r);
    // The outer circle's square is marked as taken, so placed values keep off the evaporator
    // outlet.
    l.belegt.texte.push_back(QRectF(k.x_VerdAus - r, k.y_po - r, 2 * r, 2 * r));
}

struct Strich {
    double x1, y1, x2, y2;
    bool dick;  // a line of the cycle, not of the evaporation bracket
    std::optional<Dia_Art> art = std::nullopt;  // what a value beside it would name
};

// The main lines of the pass and its evaporation bracket.
std::vector<Strich> Hauptlinien_Striche(const Dia_Lauf& l, const Dia_Kreis& k) {
    const bool co2 = Dia_CO2(l);
    // A CO2 expansion line ends at the receiver's level, because the evaporator is fed from the
    // receiver.
    const double y_ExpEnde = co2 ? k.y_pZw : k.y_po;
    std::vector<Strich> s = {
        {k.x_Ventil, k.y_po, k.x_Saug, k.y_po, true, Dia_Art::Druckniveau},
        {l.k.ECO_flag > 0 ? k.x_Unterk : k.x_Ventil, k.y_Kond, k.x_KondEnde, k.y_Kond, true, Dia_Art::Druckniveau},
        {k.x_Ventil, y_ExpEnde, k.x_Ventil, k.y_Kond, true},
        {k.x_Saug, k.y_po, k.x_KondEnde, k.y_Kond, true, Dia_Art::Druckende}};
    double steigung = 0;
    // The parallel compression runs from the receiver's suction point with 0.94 times the main
    // compression's slope. It is left out when y_pSaug equals y_pDruck.
    if (co2 && l.k.ParaL_flag == 1 && Teile(0.94 * (k.x_Druck - k.x_Saug), k.y_pSaug - k.y_pDruck, steigung))
        s.push_back({k.x_ZwSaug, y_ExpEnde, k.x_ZwSaug + (k.y_pZw - k.y_pDruck) * steigung, k.y_Kond, true,
                     Dia_Art::Druckende});
    const double versatz = k.Versatz;
    const double x_dhEnde = co2 ? k.x_ZwDa : k.x_VerdAus;
    // The ticks end at Klammer_unten, which already includes the winter offset, so the winter
    // bracket hangs below the design one.
    s.push_back({k.x_Ventil, k.y_po, k.x_Ventil, k.Klammer_unten(), false, Dia_Art::Verdampfer});
    s.push_back({x_dhEnde, k.y_po, x_dhEnde, k.Klammer_unten(), false, Dia_Art::Verdampfer});
    s.push_back({k.x_Ventil, k.y_po + 14 + versatz, x_dhEnde, k.y_po + 14 + versatz, false});
    return s;
}

void Hauptlinien(Dia_Lauf& l, Dia_Kreis& k) {
    for (const Strich& s : Hauptlinien_Striche(l, k)) {
        l.c.SetDrawWidth(s.dick ? Linienbreite(l, k) : 1);
        Kreis_Linie(l, s.x1, s.y1, s.x2, s.y2);
        // A compression ends at its upper end.
        if (s.art == Dia_Art::Druckende)
            Bezug_melden(l, {Dia_Art::Druckende, Punkt(s.x2, s.y2)});
        else if (s.art)
            Bezug_melden(l, {*s.art, QLineF(s.x1, s.y1, s.x2, s.y2)});
    }
}

}  // namespace

// The order carries the data: Verdichter needs the final tSaugEnd and m_KM, Druckpunkt needs t2_K,
// Kaelteeffekt needs h_Ventil and h_GCaus, and the texts need dho. Hauptlinien runs last, after
// Druckpunkt has set x_KondEnde.
void Kreis_Durchgang(Dia_Lauf& l, Dia_Kreis& k) {
    Einstellen(l, k);
    Zustandspunkte(l, k);
    Verdichter(l, k);
    Kreispunkte(l, k);
    // CO2_Sammler_zeichnen draws its receiver lines at this width and then drops to 1 for its
    // bracket.
    l.c.SetDrawWidth(Linienbreite(l, k));
    if (Dia_CO2(l)) CO2_Sammler_zeichnen(l, k);
    if (k.zweistufig) Zweistufig_Punkte(l, k);
    Druckpunkt(l, k);
    Kaelteeffekt(l, k);
    if (Dia_CO2(l)) CO2_Sammler_Texte(l, k);
    if (k.zweistufig) Zwischendruck_Texte(l, k);
    Kreis_Texte(l, k);
    Sauglinie(l, k);
    Ablesung_Durchgang(l, k);
    Sammler_nennen(l, k);
    Eco_und_Temperaturen(l, k);
    Hauptlinien(l, k);
}

}  // namespace diagram
