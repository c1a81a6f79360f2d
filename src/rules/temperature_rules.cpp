#include "temperature_rules.h"

#include "fan_power_rules.h"
#include "field_values.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/keys.h"
#include "refrigerant/name_range.h"
#include "refrigerant/refrigerant_state.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "simulation/rules_before_run.h"
#include "temperature_ranges.h"

namespace rules {

using shell::Caption_Texte;
using shell::texte;

namespace {

constexpr double kSole = 6;  // K: the brine temperature difference of an indirect system

double Brine(const plantform::Projektdaten& f) { return f.Indir_opt.Value() ? f.Anlage.dT_Sole : 0; }

// t0 from t_nutz and DT_v_combo, the text in the form the caller writes.
void EvaporatingFromUse(plantform::Projektdaten& f, std::string (*text)(double)) {
    const double d = rt::NumberOf(f.DT_v_combo.Text());
    const double tn = rt::NumberOf(f.t_nutz.Text());
    f.Anlage.t0_Wert = tn - d - Brine(f);
    f.t0.SetText(text(f.Anlage.t0_Wert));
    DefrostOptions(f, tn, d);
}

std::string Regional(double x) { return rt::CStr(x); }
std::string Plain(double x) { return rt::Str(x); }

}  // namespace

void DefrostOptions(plantform::Projektdaten& f, double tn, double d) {
    if (tn < 4 || (f.Umluft_Abt.Enabled() && tn - d < -2)) {
        f.Umluft_Abt.SetEnabled(false);
        f.ELABTau.SetEnabled(true);
    } else if (tn >= 4 && tn - d >= -2) {
        f.Umluft_Abt.SetEnabled(true);
    }
}

void Tempbereich_Anpass(plantform::Projektdaten& f) {
    RangeDefaults r = DefaultsOfRange(f.Tempbereich.Text());
    f.Anlage.dT_Sole = kSole;
    if (IsCO2()) {
        r.t0 += 2;
        r.dt -= 2;
    }
    const double tn = r.t0 + r.dt;
    f.t_nutz.SetText(rt::CStr(tn));
    f.Anlage.t0_Wert = r.t0 - Brine(f);
    f.t0.SetText(rt::CStr(f.Anlage.t0_Wert));
    f.DT_v_combo.SetText(rt::CStr(r.dt));
    DefrostOptions(f, tn, r.dt);
}

void Tempbereich_find(plantform::Projektdaten& f) {
    f.Tempbereich.SetText(simulation::Tempbereich_find(f.Eingaben_fuer_Rechnung()));
}

void Anwend_Anpass(plantform::Projektdaten& f, std::int16_t art) {
    const std::string vorher = f.Tempbereich.Text();
    f.Tempbereich.Clear();
    const OfferedRanges angebot = RangesOffered(f.AnwendBereich.Text());
    f.Tempbereich.SetText(angebot.shown);
    for (const std::string& bereich : angebot.ranges) f.Tempbereich.AddItem(bereich);
    if (angebot.keeps && art == 2) f.Tempbereich.SetText(vorher);
    Tempbereich_Anpass(f);
}

void Verda_Anpass(plantform::Projektdaten& f, std::int16_t nur) {
    const double faktor = simulation::Verdampfer_Faktor(f.KaelteM.Text());
    const double dt = rt::Int(10 * (EvaporatorSizeDifference(f.vdsize.Text()) * faktor)) / 10;
    refrigerant::KM.dtV_K = refrigerant::KM.dtV_K * faktor;
    if (nur != 0) return;
    f.t0.SetText(rt::CStr(f.Anlage.t0_Wert + 8 - dt));
    f.DT_v_combo.SetText(rt::Trim(rt::Str(dt)));
}

void Dir_Indir_opt_Click(plantform::Projektdaten& f) {
    const Caption_Texte& t = texte;
    if (f.Indir_opt.Value()) f.Dir_opt.SetValue(false);
    EvaporatingFromUse(f, Regional);
    const std::string& seite = f.Indir_opt.Value() ? t.Caption_13_Start : t.Verdampfer_Cap;
    f.Label12.SetCaption(t.TempDiff_Cap + " " + seite + " /[" + t.Unit_K + "]" + shell::prog.Trenn);
}

void DT_v_combo_Click(plantform::Projektdaten& f) {
    EvaporatingFromUse(f, Plain);
    Tempbereich_find(f);
}

void DT_v_combo_Change(plantform::Projektdaten& f) {
    f.Anpass_Sperre = 1;
    Eff_class(f, 2);
    f.Anpass_Sperre = 0;
}

void t_nutz_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) DT_v_combo_Click(f);
}

void t0_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    refrigerant::KM.KaelteM_Name = refrigerant::KM_Bereich(refrigerant::KM.KaelteM_Name).Name;
    if (KeyAscii != ui::vbKeyReturn) return;
    Tempbereich_find(f);
    const double d = rt::NumberOf(f.DT_v_combo.Text());
    f.Anlage.t0_Wert = rt::NumberOf(f.t0.Text());
    const double tn = f.Anlage.t0_Wert + d + Brine(f);
    f.t_nutz.SetText(rt::Str(tn));
    DefrostOptions(f, tn, d);
    if (rt::NumberOf(f.Tc.Text()) < rt::NumberOf(f.t0.Text())) rt::MsgBox(texte.Hinweis_Cap[55], rt::vbOKOnly);
}

void Tempbereich_Click(plantform::Projektdaten& f) {
    f.Anpass_Sperre = 1;
    Tempbereich_Anpass(f);
    f.Anpass_Sperre = 0;
}

void AnwendBereich_Click(plantform::Projektdaten& f) { Anwend_Anpass(f, 2); }

void vdsize_Click(plantform::Projektdaten& f) {
    Tempbereich_Anpass(f);
    Verda_Anpass(f, 0);
}

}  // namespace rules
