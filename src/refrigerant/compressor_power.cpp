/*
 * Computes one compressor's power as the mass flow times the enthalpy rise from suction gas to
 * discharge gas. The discharge temperature comes from Verd_Endtemp, whose result depends on the
 * compressor size it is given. The lambda therefore runs twice and writes kz.P_Verd_kW, and its
 * last t2 then gives the superheat heat Q_Enthitz_kW.
 */
#include "compressor_power.h"

#include "co2_table.h"
#include "compressor_model.h"
#include "guarded_math.h"

#include <optional>

namespace refrigerant {

double Kreis_Leistung(const Fluid& fluid, Kreislauf& k, double p_saug, double p_druck, double T0, double Tc,
                      double m, double tSaug, double hDa_tc, double hDa_t0) {
    Kreis_Zustand_Typ& kz = k.Kreis_Zustand;
    const Stoffwerte_Typ& sw = k.Stoffwerte;
    const std::optional<Gaskuehlung>& gaskuehler = fluid.Fakten.Gaskuehler;
    const bool mit_Gaskuehler = gaskuehler.has_value();
    // Kreis_Punkte has taken the transcritical path from the critical temperature on, whatever the flag says.
    const bool transkritisch = mit_Gaskuehler && kz.tc_K >= gaskuehler->T_kritisch_K();
    // For a fluid without a gas cooler but with CO2_Transkrit 1 or 2, the pass computes only t2,
    // and P_Verd_kW keeps whatever value it held before the call.
    const bool ohne_Leistung = !mit_Gaskuehler && (k.CO2_Transkrit == 1 || k.CO2_Transkrit == 2);
    double t2 = 0;

    const auto durchgang = [&](double x) {
        t2 = Verd_Endtemp(fluid, k, x, p_saug, p_druck, tSaug + 273.15, sw.kappa_eff) - 273.15;
        const double h1 = hDa_t0 + sw.cpDa_Ueberh * (tSaug - (T0 - 273.15));
        if (ohne_Leistung) return;
        double h2 = hDa_tc + sw.cpDa_t2 * (t2 - (Tc - 273.15));
        if (transkritisch) {
            CO2_Tabelle(k, t2 + 273.15, k.Satt_t0.pc, 2);
            h2 = k.h_t2;
        }
        Setze(m * (h2 - h1), kz.P_Verd_kW);
    };

    durchgang(5);
    if (kz.P_Verd_kW <= 0) kz.P_Verd_kW = 10;
    durchgang(kz.P_Verd_kW);
    Setze(m * sw.cpDa_t2 * (t2 - (Tc - 273.15)), kz.Q_Enthitz_kW);
    // For example, a 1 kW result becomes 1 × (1 + 5.5 × 1 / 100) = 1.055 kW.
    if (kz.P_Verd_kW < 2) kz.P_Verd_kW = kz.P_Verd_kW * (1 + 5.5 * (2 - kz.P_Verd_kW) / 100);
    return kz.P_Verd_kW;
}

}  // namespace refrigerant
