#include "cursor_readout.h"

#include "chart_scale.h"
#include "diagram_state.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/refrigerant_state.h"
#include "refrigerant/saturation_table.h"

namespace diagram {

using refrigerant::KM;
using refrigerant::KM_Tabelle;
using refrigerant::Satt_Zeile;
using refrigerant::Teile;

namespace {

// Looks p up by the pressure column of `mode` and gives the share of the way between the rows; false when
// the rows do not enclose p.
bool Nachschlagen(double p, int mode, double& r) {
    std::int16_t zeilen = 0;
    return KM_Tabelle(p, zeilen, mode) && Teile(p - KM.Satt_unten.t_K, KM.Satt_oben.t_K - KM.Satt_unten.t_K, r) &&
           r >= 0 && r <= 1;
}

double Zwischen(double unten, double oben, double r) { return unten + (oben - unten) * r; }

}  // namespace

Cursor_Werte Cursor_Ablesung(double y) {
    Cursor_Werte w;
    Dia_Skala s;
    s.pDia_max = logpH_Var.pDia_max;
    s.pDia_Dekaden = logpH_Var.pDia_Dekaden;
    double r = 0;
    if (!s.P(y, w.p) || !Nachschlagen(w.p, 1, r)) return w;
    const Satt_Zeile &u = KM.Satt_unten, &o = KM.Satt_oben;
    w.gefunden = true;
    w.t1 = w.t2 = u.pFl - 273.15 + 5 * r;
    w.h1 = Zwischen(u.hFl, o.hFl, r);
    w.h2 = Zwischen(u.hDa, o.hDa, r);
    w.rho2 = Zwischen(u.rhoDa, o.rhoDa, r);
    w.rho1 = Zwischen(u.rhoFl, o.rhoFl, r);
    w.Gemisch = u.pDa != 0 && u.pDa != u.t_K;
    if (!w.Gemisch) return w;
    const Cursor_Werte ausserhalb{false, w.p};
    if (!Nachschlagen(w.p, 2, r)) return ausserhalb;
    w.h1 = Zwischen(u.hFl, o.hFl, r);
    w.rho1 = Zwischen(u.rhoFl, o.rhoFl, r);
    w.t1 = u.pDa - 273.15 + 5 * r;
    if (!Nachschlagen(w.p, 1, r)) return ausserhalb;
    w.rho2 = Zwischen(u.rhoDa, o.rhoDa, r);
    w.h2 = Zwischen(u.hDa, o.hDa, r);
    w.t2 = u.pFl - 273.15 + 5 * r;
    return w;
}

}  // namespace diagram
