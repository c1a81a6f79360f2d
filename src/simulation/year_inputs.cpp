#include "year_inputs.h"

#include <cmath>

#include "dialogs/heat_recovery_file.h"
#include "part_load.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"

namespace simulation {

using dialogs::SPEZBK_Waermetauscher;
using dialogs::SPEZBK_Waermetauscher_lesen;
using rt::Trim;
using shell::texte;

double Winter_Temperatur(const std::string& WinterRGart) {
    const auto grad = WinterRGart.find("°C");
    if (grad == std::string::npos) return rt::NumberOf(WinterRGart);
    return rt::NumberOf(rt::LTrim(std::string_view(WinterRGart).substr(0, grad)));
}

std::int16_t Abtau_Art_der_Optionen(const PlantInputs& form) {
    std::int16_t art = 0;
    if (form.WSoleAbt) art = 4;
    if (form.KaltGAbt) art = 2;
    if (form.HeissGAbt) art = 1;
    if (form.Umluft_Abt) art = 3;
    if (form.ohneAbt) art = 5;
    return art;
}

double Abtau_Dauer_pro_Tag(double t_nutz, double DT_v, double dtV_K, double d_E) {
    const double e = t_nutz - DT_v;
    double a = std::fabs(e);
    if (a > dtV_K) a = dtV_K;
    double dauer = (a / 8) * 30 * d_E / 8;
    if (e >= -28) dauer *= 0.9;
    if (e >= -18) dauer *= 0.8;
    if (e >= -8) dauer *= 0.67;
    if (e >= -5) dauer *= 0.47;
    if (e >= -2) dauer *= 0.24;
    if (e > 4) dauer = 0;
    return dauer;
}

YearInputs Laufwerte_lesen(const PlantInputs& form, double dtV_K) {
    const std::string& ungeregelt = texte.RGart2_Txt;
    YearInputs w;
    w.tc_Winter = Winter_Temperatur(form.WinterRGart);
    w.Q0_Sim = rt::NumberOf(form.Q0);
    w.P_VflLuefter = rt::NumberOf(form.Lueftcap);
    w.VflLuefter_geregelt = Trim(form.RGartL) != ungeregelt;
    w.P_Pumpe = rt::NumberOf(form.PumpCap);
    w.Pumpe_geregelt = Trim(form.RGartP) != ungeregelt;
    w.P_VerdaLuefter = rt::NumberOf(form.LueftcapVerDa);
    w.Abtau_Art = Abtau_Art_der_Optionen(form);

    const SPEZBK_Waermetauscher wt = SPEZBK_Waermetauscher_lesen();
    w.tWasser = wt.tWasser;
    w.dt_WTenth = wt.dt_WTenth;
    w.DT_verfl = wt.DT_verfl;
    w.Q_WW_Tag = 4.19 * rt::NumberOf(form.M_enth) * (rt::NumberOf(form.T_enth) - w.tWasser) / 3600;
    w.Q_WW_h = w.Q_WW_Tag / 24;
    w.T_heat = rt::NumberOf(form.T_heat);
    w.Q_heat = rt::NumberOf(form.Q_heat);
    w.dt_FreeC = rt::NumberOf(form.dt_freeC);
    w.Pel_freeCool = rt::NumberOf(form.Pel_freeCool);
    w.t_nutz = rt::NumberOf(form.t_nutz);
    w.DT_v = rt::NumberOf(form.DT_v_combo);
    w.tambient = rt::NumberOf(form.tambient);
    w.t_K_wasser = rt::NumberOf(form.t_K_wasser);

    const double d_E = Teillast_dt(form, 0, dtV_K, 1, rt::Empty).value_or(0);
    w.Abtau_Dauer = Abtau_Dauer_pro_Tag(w.t_nutz, w.DT_v, dtV_K, d_E);
    return w;
}

}  // namespace simulation
