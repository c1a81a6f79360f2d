/*
 * Builds a year run's working values from the checked plant, the heat-exchanger items of
 * SPEZBK_Waermetauscher_lesen and the part-load evaporator difference.
 */
#include "year_inputs.h"

#include <cmath>

#include "dialogs/heat_recovery_file.h"
#include "part_load.h"
#include "plant/plant_lists.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"

namespace simulation {

using dialogs::SPEZBK_Waermetauscher;
using dialogs::SPEZBK_Waermetauscher_lesen;

// The option's enum value is taken as the defrost kind as it stands.
std::int16_t Abtau_Art_der_Optionen(plant::Abtauung option) { return static_cast<std::int16_t>(option); }

double Abtau_Dauer_pro_Tag(double t_nutz, double DT_v, double dtV_K, double d_E) {
    const double e = t_nutz - DT_v;
    double a = std::fabs(e);
    if (a > dtV_K) a = dtV_K;
    // Example: t_nutz 2 and DT_v 10 give e = -8 and a = 8 (with dtV_K 10). With d_E 8 this gives
    // 30, and the steps for -28, -18 and -8 compound to 30 · 0.9 · 0.8 · 0.67 = 14.472.
    double dauer = (a / 8) * 30 * d_E / 8;
    if (e >= -28) dauer *= 0.9;
    if (e >= -18) dauer *= 0.8;
    if (e >= -8) dauer *= 0.67;
    if (e >= -5) dauer *= 0.47;
    if (e >= -2) dauer *= 0.24;
    // This overrides every factor above it.
    if (e > 4) dauer = 0;
    return dauer;
}

YearInputs Laufwerte_lesen(const CheckedPlant& a, double dtV_K) {
    using plant::Regelung_Pumpe_Luefter;
    YearInputs w;
    w.tc_Winter = a.WinterRGart.value_or(0);
    w.Q0_Sim = a.Q0.value();
    w.P_VflLuefter = a.Lueftcap.value();
    w.VflLuefter_geregelt = !(a.RGartL == Regelung_Pumpe_Luefter::RGart2);
    w.P_Pumpe = a.PumpCap;
    w.Pumpe_geregelt = !(a.RGartP == Regelung_Pumpe_Luefter::RGart2);
    w.P_VerdaLuefter = a.LueftcapVerDa.value();
    w.Abtau_Art = Abtau_Art_der_Optionen(a.Abtauoption);

    const SPEZBK_Waermetauscher wt = SPEZBK_Waermetauscher_lesen();
    w.tWasser = wt.tWasser;
    w.dt_WTenth = wt.dt_WTenth;
    w.DT_verfl = wt.DT_verfl;
    if (a.M_enth && a.T_enth) {
        // 4.19 kJ/(kg K) · kg · K / 3600 gives kWh per day. Both heat values stay none unless the
        // mass and the temperature are both given.
        w.Q_WW_Tag = 4.19 * *a.M_enth * (*a.T_enth - w.tWasser) / 3600;
        w.Q_WW_h = *w.Q_WW_Tag / 24;
    }
    w.T_heat = a.T_heat;
    w.Q_heat = a.Q_heat;
    w.dt_FreeC = a.dt_freeC;
    w.Pel_freeCool = a.Pel_freeCool;
    w.t_nutz = a.t_nutz.value();
    w.DT_v = a.DT_v_combo.value();
    w.tambient = a.tambient;
    w.t_K_wasser = a.t_K_wasser;

    // This is 0 when Teillast_dt gives none, and then the defrost duration is 0.
    const double d_E = Teillast_dt(a, Zahlen_der_Anlage(a), 0, dtV_K, 1, rt::Empty).value_or(0);
    w.Abtau_Dauer = Abtau_Dauer_pro_Tag(w.t_nutz, w.DT_v, dtV_K, d_E);
    return w;
}

}  // namespace simulation
