#include "table_lookups.h"

#include "refrigerant/cycle_state_points.h"
#include "refrigerant/guarded_math.h"
#include "refrigerant/missing_table.h"
#include "refrigerant/refrigerant_state.h"
#include "refrigerant/saturation_table.h"

namespace simulation {

using refrigerant::KM;
using refrigerant::KM_Tabelle;
using refrigerant::Kreis_Punkte;
using refrigerant::Satt_Zeile;
using refrigerant::Stofftabelle_fehlt_melden;
using refrigerant::Teile;

namespace {

bool Reported() {
    Stofftabelle_fehlt_melden();
    return false;
}

}  // namespace

bool StatePointsAt(double t0, double tc, double tSaug, double& dtU) {
    return Kreis_Punkte(t0, tc, tSaug, dtU) || Reported();
}

bool SaturationTemperature(double p, int mode, double& r, double& T) {
    if (!KM_Tabelle(p, KM.Satt_Zeilen, mode)) return Reported();
    const Satt_Zeile& unten = KM.Satt_unten;
    Teile(p - unten.t_K, KM.Satt_oben.t_K - unten.t_K, r);
    // After a lookup by pressure the row's temperature stands in the field of the key column.
    const double T_unten = mode == 1 ? unten.pFl : unten.pDa;
    T = (T_unten - 273.15) + 5 * r;
    return true;
}

}  // namespace simulation
