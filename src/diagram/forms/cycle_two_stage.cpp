// Two-stage plants and plants with an economiser in the chart: a low stage from the evaporating to an
// intermediate pressure and a high stage from there to the condensing pressure.
#include <algorithm>
#include <cmath>

#include "cycle_context.h"
#include "diagram/diagram_state.h"
#include "platform/draw/canvas.h"
#include "platform/runtime/rounding.h"
#include "refrigerant/compressor_model.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/properties.h"
#include "refrigerant/saturation_table.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace diagram {

using refrigerant::KM_Stoffwerte;
using refrigerant::KM_Tabelle;
using refrigerant::Potenz;
using refrigerant::Setze;
using refrigerant::Teile;
using refrigerant::Verd_Endtemp;
using shell::prog;
using shell::texte;

namespace {

double Zwischen(double unten, double oben, double r) { return unten + (oben - unten) * r; }

void Zwischendruck_Zustaende(const Dia_Lauf& l, Dia_Kreis& k) {
    double r = 0;
    const auto tau = KM_Tabelle(l.fluid, dia.pMD_Dia, 1);
    if (tau && tau->Anteil(dia.pMD_Dia, r)) {
        dia.tMD_Dia = Zwischen(tau->unten.pFl, tau->oben.pFl, r) - 273.15;
        k.hDa_Zw = Zwischen(tau->unten.hDa, tau->oben.hDa, r);
    }
    const auto siede = KM_Tabelle(l.fluid, dia.pMD_Dia, 2);
    if (siede && siede->Anteil(dia.pMD_Dia, r)) k.hFl_Zw = Zwischen(siede->unten.hFl, siede->oben.hFl, r);
}

}  // namespace

// The intermediate pressure is (pc·p0) raised to 0.45, which puts it below the geometric mean: pc
// 16 bar and p0 2 bar give 32^0.45 ≈ 4.76 bar rather than 5.66 bar.
void Zwischendruck_setzen(const Dia_Lauf& l) { Potenz(l.k.Satt_t0.pc * l.k.Satt_t0.p0, 0.45, dia.pMD_Dia); }

// Builds the two-stage points in order. It sets the intermediate pressure, then interpolates its
// saturation states, then works out both stages' discharge temperatures, and last turns the
// intermediate level into chart coordinates.
void Zweistufig_Punkte(Dia_Lauf& l, Dia_Kreis& k) {
    // A plant with an economiser is drawn as two stages.
    if (l.k.ECO_flag == 1) dia.Stufen_Anz = 2;
    const double p0 = l.k.Satt_t0.p0, pc = l.k.Satt_t0.pc;
    const double tSaugEnd = l.k.Kreis_Vorgabe.tSaugEnd;
    const auto& sw = l.k.Stoffwerte;
    k.Ueberh_HD = l.tohEV;
    Zwischendruck_setzen(l);
    Zwischendruck_Zustaende(l, k);
    // The suction gas is counted from t0 up to 25 °C. At t0 = −10 °C this adds 35 K × cpDa_Saug to
    // the vapour-to-intermediate-liquid difference.
    k.dh_EN12900 = (l.k.Satt_t0.hDa_t0 - k.hFl_Zw) + (25 - l.t0) * sw.cpDa_Saug;
    KM_Stoffwerte(l.fluid, l.k, dia.tMD_Dia + 273.15, dia.tMD_Dia + 273.15, tSaugEnd);
    Setze(Verd_Endtemp(l.fluid, l.k, 10, p0, dia.pMD_Dia, tSaugEnd + 273.15, sw.kappa_eff), k.t2_ND_K);
    const double m_MD = l.k.Mitteldruck.m_MD;
    // Outside "2stage" mode, the high stage's suction superheat is the mass-weighted mix of the
    // low-stage discharge and the intermediate-level vapour. With 40 K above tMD at m_ND_Eco 1, 10
    // K at m_MD 0.5, the result is (40+5)/1.5 = 30 K. In "2stage" mode with an economiser, it
    // keeps tohEV.
    if (prog.Prog_Mode != "2stage")
        Teile((k.t2_ND_K - 273.15 - dia.tMD_Dia) * k.m_ND_Eco + k.Ueberh_HD * m_MD, k.m_ND_Eco + m_MD, k.Ueberh_HD);
    else if (l.k.ECO_flag == 0)
        k.Ueberh_HD = 8.5;
    // The high stage compresses to pc plus the discharge-line drop, which is converted from mbar
    // to bar.
    Setze(Verd_Endtemp(l.fluid, l.k, 10, dia.pMD_Dia, pc + l.k.dp_DL_mbar / 1000, k.Ueberh_HD + dia.tMD_Dia + 273.15,
                       sw.kappa_eff),
          k.t2_K);

    k.hEnde_ND = k.hDa_Zw + sw.cpDa_t2 * (k.t2_ND_K - 273.15 - dia.tMD_Dia);
    // The intermediate liquid is subcooled by Unterk_K at the liquid's cp.
    const double hFl_Zw_unterk = k.hFl_Zw - sw.cpFl * l.k.Kreis_Vorgabe.Unterk_K;
    l.s.X(k.hEnde_ND, k.x_ZwDa);
    l.s.X(k.hDa_Zw + k.Ueberh_HD * sw.cpDa_t2, k.x_ZwSaug);
    l.s.Y(dia.pMD_Dia, k.y_pZw);
    l.s.X(hFl_Zw_unterk, k.x_ZwFl);
    // When drawn as one stage, the subcooled intermediate liquid stands in for the condensing-side
    // liquid enthalpy.
    if (dia.Stufen_Anz != 2) l.k.Satt_tc.hFl_tc = hFl_Zw_unterk;
    // Taken before the branch below, which may move x_Ventil.
    k.x_HD_Fl = k.x_Ventil;
    if (dia.Stufen_Anz == 2) {
        k.x_ZwFl = k.x_Ventil;
    } else {
        k.x_Ventil = k.x_ZwFl;
        k.h_Ventil = hFl_Zw_unterk;
    }
    // The intermediate level's line runs from the liquid to the low stage's discharge. With an
    // economiser, this function does not draw it.
    if (l.k.ECO_flag == 0) Kreis_Linie(l, k.x_ZwFl, k.y_pZw, k.x_ZwDa, k.y_pZw);
}

void Zwischendruck_Texte(Dia_Lauf& l, Dia_Kreis& k) {
    if (l.k.ECO_flag != 0) return;
    draw::Canvas& c = l.c;
    // The low stage's discharge temperature and enthalpy name the end of its compression.
    const Dia_Bezug druckende{Dia_Art::Druckende, Punkt(k.x_ZwDa, k.y_pZw)};
    // The discharge temperature is cut to whole degrees and sits 15 units above the level.
    Kreis_Text(l, k, druckende, k.x_ZwDa, k.y_pZw - 15, {"tend=", rt::CutDecimal(k.t2_ND_K - 273.15, 0), texte.Unit_C});
    if (!l.papier)
        Kreis_Text(l, k, druckende, k.x_ZwDa - 20, k.y_pZw + 12,
                   {"hend=" + Dia_Zahl(k.hEnde_ND, "####.#") + " " + texte.Unit_kJ_kg});
    // A transcritical plant's receiver lies at this pressure: the text names it with the receiver's saturation
    // temperature, and the level's line begins at the receiver's liquid.
    const bool co2 = Dia_CO2(l);
    const std::string text = co2 ? Sammler_Text(l)
                                 : "p=" + Dia_Zahl(dia.pMD_Dia, "##.##") + " bar a/" +
                                       Dia_Zahl(psi_je_bar * dia.pMD_Dia, "###.#") + " psi a";
    // For CO2, the line starts at whichever of the intermediate liquid and the receiver liquid
    // lies further left.
    const double links = co2 ? std::min(k.x_ZwFl, k.Sammler.x_Fl) : k.x_ZwFl;
    Kreis_Text(l, k, {Dia_Art::Druckniveau, QLineF(links, k.y_pZw, k.x_ZwDa, k.y_pZw)}, k.x_Ventil + 70,
               k.y_pZw - 15 + c.TextHeight("p="), {text});
}

// Afterwards y_Kond and x_KondEnde hold the intermediate level and the low stage's discharge point
// instead of the condensing line, and y_pDruck holds the intermediate level.
void Zweistufig_Linien(Dia_Lauf& l, Dia_Kreis& k) {
    Kreis_Linie(l, k.x_ZwSaug, k.y_pZw, k.x_Druck, k.y_pc);
    k.y_pDruck = k.y_pZw;
    Kreis_Linie(l, k.x_HD_Fl, k.y_pc, k.x_HD_Fl, k.y_pZw);
    Kreis_Linie(l, k.x_HD_Fl, k.y_pc, k.x_Druck, k.y_pc);
    k.y_Kond = k.y_pZw;
    k.x_KondEnde = k.x_ZwDa;
}

}  // namespace diagram
