#include "cursor_readout.h"

#include "chart_scale.h"
#include "diagram_state.h"
#include "refrigerant/saturation_table.h"

#include <optional>

namespace diagram {

using refrigerant::Fluid;
using refrigerant::KM_Tabelle;
using refrigerant::Satt_Klammer;
using refrigerant::Satt_Zeile;

namespace {

// Looks p up by the pressure column of `mode` and gives the rows and the share r of the way between them; false
// when the rows do not enclose p.
bool Nachschlagen(const Fluid& fluid, double p, int mode, Satt_Klammer& rows, double& r) {
    const std::optional<Satt_Klammer> klammer = KM_Tabelle(fluid, p, mode);
    if (!klammer) return false;
    rows = *klammer;
    return rows.Anteil(p, r) && r >= 0 && r <= 1;
}

double Zwischen(double unten, double oben, double r) { return unten + (oben - unten) * r; }

}  // namespace

Cursor_Werte Cursor_Ablesung(const Fluid& fluid, double y) {
    Cursor_Werte w;
    Dia_Skala s;
    s.pDia_max = logpH_Var.pDia_max;
    s.pDia_Dekaden = logpH_Var.pDia_Dekaden;
    double r = 0;
    Satt_Klammer rows;
    if (!s.P(y, w.p) || !Nachschlagen(fluid, w.p, 1, rows, r)) return w;
    const Satt_Zeile &u = rows.unten, &o = rows.oben;
    w.gefunden = true;
    w.t1 = w.t2 = u.pFl - 273.15 + 5 * r;
    w.h1 = Zwischen(u.hFl, o.hFl, r);
    w.h2 = Zwischen(u.hDa, o.hDa, r);
    w.rho2 = Zwischen(u.rhoDa, o.rhoDa, r);
    w.rho1 = Zwischen(u.rhoFl, o.rhoFl, r);
    w.Gemisch = u.pDa != 0 && u.pDa != u.t_K;
    if (!w.Gemisch) return w;
    const Cursor_Werte ausserhalb{false, w.p};
    if (!Nachschlagen(fluid, w.p, 2, rows, r)) return ausserhalb;
    w.h1 = Zwischen(u.hFl, o.hFl, r);
    w.rho1 = Zwischen(u.rhoFl, o.rhoFl, r);
    w.t1 = u.pDa - 273.15 + 5 * r;
    if (!Nachschlagen(fluid, w.p, 1, rows, r)) return ausserhalb;
    w.rho2 = Zwischen(u.rhoDa, o.rhoDa, r);
    w.h2 = Zwischen(u.hDa, o.hDa, r);
    w.t2 = u.pFl - 273.15 + 5 * r;
    return w;
}

}  // namespace diagram
