// The transcritical CO2 cycle in the chart: the receiver at the intermediate pressure, its flash gas
// (throttled to the evaporating pressure or taken by a parallel compressor) and the evaporator fed
// from the receiver's liquid.
#include <algorithm>
#include <cmath>

#include "cycle_context.h"
#include "diagram/diagram_state.h"
#include "platform/draw/canvas.h"
#include "refrigerant/compressor_power.h"
#include "refrigerant/cycle_state_points.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/saturation_table.h"

namespace diagram {

using refrigerant::KM_Tabelle;
using refrigerant::Kreis_Leistung;
using refrigerant::Kreis_Punkte;
using refrigerant::Teile;

void CO2_Zustaende(Dia_Lauf& l, Dia_Kreis& k) {
    double& Unterk_K = l.k.Kreis_Vorgabe.Unterk_K;
    const double tSaugEnd = l.k.Kreis_Vorgabe.tSaugEnd;
    k.h_GCaus = k.h3_satt;
    // The receiver of the pass, its parallel compressor's suction among it.
    l.k.p_MD = dia.pMD_Dia;
    if (const auto klammer = KM_Tabelle(l.fluid, dia.pMD_Dia, 1)) {
        double r = 0;
        if (klammer->Anteil(dia.pMD_Dia, r)) l.k.t_MD = klammer->unten.pFl - 273.15 + 5 * r;
    }
    if (l.k.ParaL_flag == 1) {
        k.Ueberh_Par = l.k.WT_SLFL_flag == 1 ? 15 : 2;
        Kreis_Punkte(l.fluid, l.k, l.t0, l.k.t_MD, l.k.t_MD + k.Ueberh_Par, Unterk_K);
    } else {
        k.Ueberh_Par = 0;
        Kreis_Punkte(l.fluid, l.k, l.t0, l.k.t_MD, tSaugEnd, Unterk_K);
    }
    k.hFl_MD = l.k.Satt_tc.hFl_tc;
    k.hDa_MD = l.k.Satt_tc.hDa_tc;
    l.k.Mitteldruck.rhoDa_MD = l.k.Satt_tc.rhoDa_tc;
    const double hDa_t0 = l.k.Satt_t0.hDa_t0;
    k.dh_MD = hDa_t0 + l.k.Stoffwerte.cpDa_Ueberh * l.k.Kreis_Vorgabe.Ueberh_K - k.hFl_MD;
    double anteil = 0;
    if (Teile(l.k.Q0_kW * (k.h_GCaus - k.hFl_MD), k.dh_MD, anteil))
        Teile(anteil, hDa_t0 - k.h_GCaus, l.k.Mitteldruck.m_MD);
    Kreis_Punkte(l.fluid, l.k, l.t0, k.tc, tSaugEnd, Unterk_K);
    if (Teile(l.k.Q0_kW, k.dh_MD, l.k.Kreis_Zustand.m_KM) && l.k.ParaL_flag != 1)
        l.k.Kreis_Zustand.m_KM += l.k.Mitteldruck.m_MD;
    l.k.Satt_tc.hFl_tc = k.hFl_MD;
}

void CO2_Parallelleistung(Dia_Lauf& l, Dia_Kreis& k) {
    const double P_Haupt = k.P_gesamt;
    refrigerant::Kreislauf& kreis = l.k;
    const double P_Par = Kreis_Leistung(l.fluid, kreis, kreis.p_MD, kreis.Satt_t0.pc + kreis.dp_DL_mbar / 1000,
                                        kreis.t_MD + 273.15, kreis.Kreis_Zustand.tc_K, kreis.Mitteldruck.m_MD,
                                        kreis.t_MD + k.Ueberh_Par, kreis.Satt_tc.hDa_tc, kreis.Satt_t0.hDa_t0);
    k.P_gesamt = P_Haupt + P_Par;
    k.EER_bekannt = Teile(l.k.Q0_kW, k.P_gesamt, k.EER);
}

void CO2_Sammler_zeichnen(Dia_Lauf& l, Dia_Kreis& k) {
    draw::Canvas& c = l.c;
    l.s.Y(l.k.p_MD, k.y_pZw);
    l.s.X(k.hFl_MD, k.x_ZwFl);
    l.s.X(k.hDa_MD, k.x_ZwDa);
    l.s.X(k.hDa_MD + l.k.Stoffwerte.cpDa_Ueberh * k.Ueberh_Par, k.x_ZwSaug);
    k.Sammler = {k.x_ZwFl, k.x_ZwDa, k.x_ZwSaug, k.y_pZw};
    Kreis_Linie(l, k.x_ZwFl, k.y_pZw, k.x_ZwDa, k.y_pZw);
    Kreis_Linie(l, k.x_ZwFl, k.y_pZw, k.x_ZwFl, k.y_po);
    if (l.k.ParaL_flag == 1)
        Kreis_Linie(l, k.x_ZwDa, k.y_pZw, k.x_ZwSaug, k.y_pZw);
    else
        Kreis_Linie(l, k.x_ZwDa, k.y_pZw, k.x_ZwDa, k.y_po);
    Kreis_Linie(l, k.x_ZwFl, k.y_po, k.x_ZwDa, k.y_po);
    c.SetDrawWidth(1);
    const double unten = k.Sammlerklammer_unten();
    Kreis_Linie(l, k.x_ZwFl, k.y_po, k.x_ZwFl, unten);
    Kreis_Linie(l, k.x_VerdAus, k.y_po, k.x_VerdAus, unten);
    Kreis_Linie(l, k.x_ZwFl, unten - 2, k.x_VerdAus, unten - 2);
}

// The receiver's line at its pressure, with the flash gas's superheat to the parallel compressor.
Dia_Bezug Sammler(const Dia_Kreis& k) {
    const double rechts = std::max(k.Sammler.x_Da, k.Sammler.x_Saug);
    return {Dia_Art::Druckniveau, QLineF(k.Sammler.x_Fl, k.Sammler.y, rechts, k.Sammler.y)};
}

std::string Sammler_Text(const Dia_Lauf& l) {
    return "p=" + Dia_Zahl(l.k.p_MD, "##.##") + " bar a , " + "t=" + Dia_Zahl(l.k.t_MD, "##.##") + " °C";
}

void CO2_Sammler_Texte(Dia_Lauf& l, Dia_Kreis& k) {
    // Each pass writes its receiver's pressure; the winter pass of a plant whose receiver keeps its pressure leaves out
    // the design pass's text at the same place. A two-stage plant's receiver lies at the intermediate pressure, whose
    // text it is (Zwischendruck_Texte).
    if (!k.zweistufig)
        Kreis_Text(l, k, Sammler(k), k.Sammler.x_Fl + 35, k.Sammler.y - 10, {Sammler_Text(l)});
    else
        Bezug_melden(l, Sammler(k));
    const double y_Klammer = k.Sammlerklammer_unten() - 2;
    Kreis_Text(l, k, {Dia_Art::Klammer, QLineF(k.Sammler.x_Fl, y_Klammer, k.x_VerdAus, y_Klammer)},
               k.Sammler.x_Fl + std::floor(k.Sammler.x_Da - k.Sammler.x_Fl) / 3, y_Klammer,
               {"dh=" + Dia_Zahl(k.dh_MD, "###.#") + " kJ/kg"});
}

}  // namespace diagram
