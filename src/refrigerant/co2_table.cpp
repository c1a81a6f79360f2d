#include "co2_table.h"

#include "guarded_math.h"
#include "number_file.h"
#include "refrigerant_state.h"

namespace refrigerant {

void CO2_Tabelle(double T, double p, int mode) {
    const auto zahlen = Zahlen_der_Datei("CO2_sh01.dat", 6);
    if (!zahlen) return;
    const double t_C = T - 273.15;
    double h_vorher = 0;
    for (std::size_t i = 0; i + 6 <= zahlen->size(); i += 6) {
        const double t = (*zahlen)[i], p_zeile = (*zahlen)[i + 1], h = (*zahlen)[i + 2];
        const double v = (*zahlen)[i + 3], cp = (*zahlen)[i + 4];
        if (t == 0 || p_zeile == 0 || h == 0) return;  // end line
        if (mode == 1 || mode == 2) {
            if (p_zeile < p || t < t_C) continue;
            if (mode == 2) {
                KM.h_t2 = h;
                return;
            }
            Teile(1, v, KM.Satt_tc.rhoDa_tc);
            KM.Satt_tc.hFl_tc = h;
            KM.Satt_tc.hDa_tc = h;
            KM.Satt_t0.pc = p;
            KM.Stoffwerte.cpFl = cp;
            return;
        }
        if (mode != 3 || t + 1 < t_C) continue;
        const double hFl_tc = KM.Satt_tc.hFl_tc;
        if (h <= hFl_tc) {
            double anteil = 0;
            if (!Teile(hFl_tc - h, h_vorher - h, anteil)) {
                KM.Satt_tc.dpdT_Verh = 0;  // two lines of the same enthalpy
                return;
            }
            Teile(1 + anteil, KM.Satt_tc.dpdT_t0, KM.Satt_tc.dpdT_Verh);
            return;
        }
        h_vorher = h;
    }
}

}  // namespace refrigerant
