/*
 * Keeps the evaporator fields consistent. The handlers rewrite t0, t_nutz or DT_v_combo from the
 * other values, add the brine difference only for an indirect system, and then update which
 * defrost options are offered. A new DT_v_combo text goes through SetEvaporatorDifference, so its
 * Change rule runs only when the text actually changes. That rule reclassifies the fan power while
 * the suppress word is raised.
 */
#include "temperature_rules.h"

#include "fan_power_rules.h"
#include "pick_rules.h"
#include "field_values.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/fluid.h"
#include "shell/language_texts.h"
#include "simulation/rules_before_run.h"
#include "temperature_ranges.h"

namespace rules {

using plant::Anlage;

namespace {

constexpr int kEnter = 13;

// A direct system has no brine circuit, so its difference counts as 0 K.
double Brine(const Anlage& a) { return a.Indir_opt ? a.dT_Sole : 0; }

// t0 from t_nutz and DT_v_combo, the text in the form the caller writes.
void EvaporatingFromUse(Anlage& a, std::string (*text)(double)) {
    const double d = a.DT_v_combo.Zahl();
    const double tn = a.t_nutz.Zahl();
    // Example for a direct system: t_nutz 8 and DT_v_combo 8 give t0 0.
    a.t0.text = text(tn - d - Brine(a));
    DefrostOptions(a, tn, d);
}

std::string Regional(double x) { return rt::CStr(x); }
std::string Plain(double x) { return rt::Str(x); }

}  // namespace

void UseFromEvaporating(Anlage& a, std::string (*text)(double)) {
    const double d = a.DT_v_combo.Zahl();
    const double tn = a.t0.Zahl() + d + Brine(a);
    a.t_nutz.text = text(tn);
    DefrostOptions(a, tn, d);
}

void DefrostOptions(Anlage& a, double tn, double d) {
    // Example: tn 3 turns air defrost off and electric defrost on. tn 10 with d 8 leaves tn - d at
    // 2 and offers air defrost. tn 10 with d 14, while air defrost is already off, matches neither
    // branch and changes nothing.
    if (tn < 4 || (a.Umluft_Abt_frei && tn - d < -2)) {
        a.Umluft_Abt_frei = false;
        a.ELABTau_frei = true;
    } else if (tn >= 4 && tn - d >= -2) {
        a.Umluft_Abt_frei = true;
    }
}

void SetEvaporatorDifference(Anlage& a, const std::string& dt, RuleHost& host) {
    if (a.DT_v_combo.text == dt) return;
    a.DT_v_combo.text = dt;
    DT_v_combo_Change(a, host);
}

void SetSystem(Anlage& a, bool indirekt) {
    if (a.Indir_opt == indirekt) return;
    a.Indir_opt = indirekt;
    Dir_Indir_opt_Click(a);
}

void Tempbereich_Anpass(Anlage& a, RuleHost& host) {
    RangeDefaults r = DefaultsOfRange(a.Tempbereich);
    // dT_Sole is reset before Brine reads it below, so an indirect system starts from the standard
    // brine difference.
    a.dT_Sole = plant::kSole_K;
    if (IsCO2(a)) {
        // Example: CO2 in the -28 range starts at t0 -26 and dt 8, so t_nutz is -18.
        r.t0 += 2;
        r.dt -= 2;
    }
    const double tn = r.t0 + r.dt;
    a.t_nutz.text = rt::CStr(tn);
    a.t0.text = rt::CStr(r.t0 - Brine(a));
    SetEvaporatorDifference(a, rt::CStr(r.dt), host);
    DefrostOptions(a, tn, r.dt);
}

void Tempbereich_find(Anlage& a) {
    a.Tempbereich =
        plant::Wahl::Eintrag(simulation::Tempbereich_find(a.t0.Zahl(), a.DT_v_combo.Zahl(), a.Indir_opt));
}

void Anwend_Anpass(Anlage& a, std::int16_t art, RuleHost& host) {
    const plant::Wahl vorher = a.Tempbereich;
    const OfferedRanges angebot = RangesOffered(a.AnwendBereich);
    a.Tempbereich_Liste = angebot.ranges;
    a.Tempbereich = plant::Wahl::Eintrag(angebot.shown);
    if (angebot.keeps && art == 2) a.Tempbereich = vorher;
    Tempbereich_Anpass(a, host);
}

void Verda_Anpass(Anlage& a, RuleHost& host) {
    const double faktor = refrigerant::Fluid_von(a.KaelteM)->Fakten.Verdampfer_Faktor;
    // The size difference is kept to one decimal: 8 K with a factor of 1.23 gives 9.84, written as
    // 9.8.
    const double dt = rt::Int(10 * (EvaporatorSizeDifference(a.vdsize) * faktor)) / 10;
    // The use temperature stays: the size's difference lies between it and the evaporating temperature.
    a.t0.text = rt::CStr(a.t_nutz.Zahl() - dt - Brine(a));
    SetEvaporatorDifference(a, rt::Trim(rt::Str(dt)), host);
}

void Dir_Indir_opt_Click(Anlage& a) { EvaporatingFromUse(a, Regional); }

void DT_v_combo_Click(Anlage& a) {
    EvaporatingFromUse(a, Plain);
    Tempbereich_find(a);
}

void DT_v_combo_Change(Anlage& a, RuleHost& host) {
    // The word is set back to 0, not to its earlier value, so a caller that raised it before this
    // call finds it cleared afterwards.
    host.Anpass_Sperre = 1;
    Eff_class(a, 2, host);
    host.Anpass_Sperre = 0;
}

void t_nutz_KeyPress(Anlage& a, int KeyAscii) {
    if (KeyAscii == kEnter) DT_v_combo_Click(a);
}

void t0_KeyPress(Anlage& a, int KeyAscii) {
    RefrigerantRange(a);
    if (KeyAscii != kEnter) return;
    Tempbereich_find(a);
    UseFromEvaporating(a, Plain);
    // On Enter the user is also told when Tc lies below the new t0.
    if (a.Tc.Zahl() < a.t0.Zahl()) rt::MsgBox(shell::texte.Hinweis_Cap[55], rt::vbOKOnly);
}

void Tempbereich_Click(Anlage& a, RuleHost& host) {
    host.Anpass_Sperre = 1;
    Tempbereich_Anpass(a, host);
    host.Anpass_Sperre = 0;
    FinishPick(a, host);
}

void AnwendBereich_Click(Anlage& a, RuleHost& host) { Anwend_Anpass(a, 2, host); }

void vdsize_Click(Anlage& a, RuleHost& host) {
    // The range defaults run first. The size class then replaces their dt while keeping the t_nutz
    // they set.
    Tempbereich_Anpass(a, host);
    Verda_Anpass(a, host);
}

}  // namespace rules
