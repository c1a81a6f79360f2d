#include "saturation_temperature.h"

#include "refrigerant/guarded_math.h"
#include "refrigerant/refrigerant_state.h"
#include "refrigerant/saturation_table.h"

namespace simulation {

bool SaturationTemperature(double p, int mode, double& r, double& T) {
    if (!KM_Tabelle(p, KM.Satt_Zeilen, mode)) return false;
    const Satt_Zeile& unten = KM.Satt_unten;
    Teile(p - unten.t_K, KM.Satt_oben.t_K - unten.t_K, r);
    // After a lookup by pressure the row's temperature stands in the field of the key column.
    const double T_unten = mode == 1 ? unten.pFl : unten.pDa;
    T = (T_unten - 273.15) + 5 * r;
    return true;
}

}  // namespace simulation
