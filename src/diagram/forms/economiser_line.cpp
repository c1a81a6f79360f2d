// The economiser's injection branch with its legend, and the "to=" and "tc=" labels of a pass, which
// always go onto the window.
#include <cmath>

#include "cycle_context.h"
#include "diagram/diagram_state.h"
#include "platform/draw/canvas.h"
#include "platform/runtime/rounding.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/saturation_table.h"
#include "shell/language_texts.h"

namespace diagram {

using refrigerant::KM_Tabelle;
using refrigerant::Satt_Zeile;
using refrigerant::Teile;
using shell::texte;

namespace {

void Einspritzung(Dia_Lauf& l, Dia_Kreis& k) {
    if (const auto klammer = KM_Tabelle(l.fluid, dia.pMD_Dia, 1)) {
        const Satt_Zeile &u = klammer->unten, &o = klammer->oben;
        double r = 0;
        if (klammer->Anteil(dia.pMD_Dia, r)) dia.tMD_Dia = u.pFl + r * (o.pFl - u.pFl) - 273.15;
    }
    l.s.Y(dia.pMD_Dia, k.y_pZw);
    const double x_Einspritz = (k.x_Saug + k.x_KondEnde) / 2;
    Kreis_Linie(l, k.x_Unterk, k.y_pc, k.x_Unterk, k.y_pZw);
    Kreis_Linie(l, k.x_Unterk, k.y_pZw, x_Einspritz, k.y_pZw);
    Kreis_Text(l, k, {Dia_Art::Druckniveau, QLineF(k.x_Unterk, k.y_pZw, x_Einspritz, k.y_pZw)},
               (l.papier ? k.x_Ventil : k.x_Unterk) + 5, k.y_pZw + 2,
               {texte.Caption_286 + " : ", rt::CutDecimal(dia.pMD_Dia, 2), "bar a, to =",
                rt::CutDecimal(dia.tMD_Dia, 1), "°C"});
}

}  // namespace

void Eco_und_Temperaturen(Dia_Lauf& l, Dia_Kreis& k) {
    if (l.k.ECO_flag > 0) Einspritzung(l, k);
    // The paper chart carries no temperature labels: the window has its own from its own drawing.
    if (l.papier) return;
    // Both passes evaporate at t0: the winter pass does not write it a second time.
    if (k.Durchgang == 1)
        Kreis_Text(l, k, Verdampfung(k), k.x_Ventil - 55, k.y_po + 5, {"to=", rt::CutDecimal(l.t0, 1), "°C"});
    const Dia_Bezug kondensation = Kondensation(k);
    Kreis_Text(l, k, kondensation, kondensation.strecke.x1() - 55, k.y_pc - 2,
               {"tc=", rt::CutDecimal(k.tc, 1), "°C"});
}

}  // namespace diagram
