/*
 * Wraps the refrigerant core's table calls for the calculation. Every failure shows the
 * missing-table message through Stofftabelle_fehlt_melden with the cycle's Tabelle_gemeldet flag
 * and then yields false or no bracket.
 */
#include "table_lookups.h"

#include "reference_data.h"
#include "refrigerant/cycle_state_points.h"

namespace simulation {

using refrigerant::Fluid;
using refrigerant::Kreislauf;
using refrigerant::Satt_Klammer;
using refrigerant::Satt_Zeile;

bool TableMissing(const Fluid& fluid, Kreislauf& k) {
    Stofftabelle_fehlt_melden(fluid.Name, fluid.Tabelle_gesucht(), k.Tabelle_gemeldet);
    return false;
}

bool StatePointsAt(const Fluid& fluid, Kreislauf& k, double t0, double tc, double tSaug, double& dtU) {
    // The message is shown only when Kreis_Punkte fails, and the result stays false.
    return refrigerant::Kreis_Punkte(fluid, k, t0, tc, tSaug, dtU) || TableMissing(fluid, k);
}

std::optional<Satt_Klammer> SaturationTemperature(const Fluid& fluid, Kreislauf& k, double p, int mode, double& r,
                                                  double& T) {
    const std::optional<Satt_Klammer> klammer = refrigerant::KM_Tabelle(fluid, p, mode);
    if (!klammer) {
        TableMissing(fluid, k);
        return std::nullopt;
    }
    klammer->Anteil(p, r);
    // After a lookup by pressure the row's temperature stands in the field of the key column.
    const Satt_Zeile& unten = klammer->unten;
    // Example: a lower row of 263.15 K with r = 0.4 gives T = -10 + 5 · 0.4 = -8 °C.
    const double T_unten = mode == 1 ? unten.pFl : unten.pDa;
    T = (T_unten - 273.15) + 5 * r;
    return klammer;
}

}  // namespace simulation
