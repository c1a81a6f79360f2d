#include "co2_rules.h"

#include "field_values.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/keys.h"
#include "refrigerant/co2_gas_cooler.h"
#include "refrigerant/fluid.h"
#include "refrigerant/permitted.h"
#include "refrigerant/refrigerant_state.h"
#include "shell/fixed_texts.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/text_handover.h"

namespace rules {

using refrigerant::KM;
using shell::Caption_Texte;
using shell::texte;

namespace {

constexpr double kKritisch = 31;        // °C: above it a CO2 plant runs transcritical
constexpr double kMindestdruck = 74;    // bar: the least gas-cooler pressure of a transcritical plant
constexpr double kKelvin = 273.15;

void ShowTranscriticalFields(plantform::Projektdaten& f, bool sichtbar) {
    for (ui::Control* c : {static_cast<ui::Control*>(&f.P_gasK), static_cast<ui::Control*>(&f.P_GK),
                           static_cast<ui::Control*>(&f.ParaL_Check), static_cast<ui::Control*>(&f.Paral_lab),
                           static_cast<ui::Control*>(&f.Druck_butt)})
        c->SetVisible(sichtbar);
}

// The condenser captions with the condenser word of the language.
void SetCondenserCaptions(plantform::Projektdaten& f) {
    const Caption_Texte& t = texte;
    const std::string& Trenn = shell::prog.Trenn;
    f.Label6.SetCaption(t.Temperatur_Cap + " " + t.Verfluessigung_Cap + " /[" + t.Unit_C + "]" + Trenn);
    f.Label8.SetCaption(t.Flaeche_Cap + "/" + t.Leistung_Cap + " " + t.Verfluessiger_Cap + " :");
    f.Label50.SetCaption(t.TempDiff_Cap + " " + t.Verfluessiger_Cap + " /[" + t.Unit_K + "]" + Trenn);
}

// The captions of the gas cooler; the size class keeps its caption.
void SetGasCoolerCaptions(plantform::Projektdaten& f) {
    const Caption_Texte& t = texte;
    const std::string& Trenn = shell::prog.Trenn;
    const std::string& hinweis = t.Hinweis_Cap[19];
    const auto x = hinweis.find('X');
    const std::string rest = x == std::string::npos ? hinweis : hinweis.substr(x + 1);
    f.Label6.SetCaption(t.Temperatur_Cap + " " + rest + " " + t.GasK_Cap + " /[" + t.Unit_C + "]" + Trenn);
    f.P_GK.SetCaption(t.Druck_Cap + " " + t.GasK_Cap + " /[" + t.Unit_bar + " a" + "]" + Trenn);
    f.Label50.SetCaption(t.TempDiff_Cap + " " + t.GasK_Cap + " /[" + t.Unit_K + "]" + Trenn);
}

bool Transcritical(const plantform::Projektdaten& f) {
    const std::string tc = f.Tc.Text();
    return TranscriticalAt(rt::NumberOf(rt::Trim(tc).empty() ? "42" : tc));
}

}  // namespace

bool TranscriticalAt(double tc) { return IsCO2() && tc > kKritisch; }

void FollowCondensingTemperature(plantform::Projektdaten& f) {
    if (IsCO2() || KM.CO2_Transkrit == 1) CO2_Anpass(f, 1);
}

void CO2_Anpass(plantform::Projektdaten& f, std::int16_t transk_da) {
    ShowTranscriticalFields(f, false);
    if (transk_da == 1) {
        KM.CO2_Transkrit = Transcritical(f) ? 1 : 0;
        if (KM.CO2_Transkrit == 1) {
            SetGasCoolerCaptions(f);
            const double p = rt::NumberOf(f.P_gasK.Text());
            if (p == 0)
                f.P_gasK.SetText("95");
            else if (p > 0)
                KM.pGasK_bar = p;
            ShowTranscriticalFields(f, true);
        } else {
            // The condenser word of the language, also after a transcritical state had put the gas-cooler word
            // in its place.
            shell::Caption_laden();
            SetCondenserCaptions(f);
        }
    }
    shell::CO2_Caption(KM.CO2_Transkrit);
}

void KaelteM_Click(plantform::Projektdaten& f) {
    KM.KaelteM_Name = f.KaelteM.Text();
    if (refrigerant::KM_erlaubt(KM.KaelteM_Name, shell::KM_Sprachtexte_jetzt()) == 1) {
        f.KaelteM.SetText(KM.KaelteM_Name);
        return;
    }
    const std::shared_ptr<const refrigerant::Fluid> fluid = refrigerant::Fluid_von(KM.KaelteM_Name);
    KM.KaelteM_Name = fluid->Name;
    f.KaelteM.SetToolTipText(KM.KaelteM_Name + "/ GWP =" + rt::Str(fluid->GWP));
    CO2_Anpass(f, 1);
}

void KaelteM_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    const std::string getippt = f.KaelteM.Text();
    for (int i = 0; i < f.KaelteM.ListCount(); ++i) {
        if (rt::Upper(f.KaelteM.List(i)) != rt::Upper(rt::Trim(getippt))) continue;
        f.KaelteM.SetText(f.KaelteM.List(i));
        KaelteM_Click(f);
        return;
    }
    rt::MsgBox(shell::Deutsch_oder_Englisch("\"" + getippt + "\" ist kein Kältemittel der Liste. Bitte wählen Sie "
                                            "ein Kältemittel aus der Liste.",
                                            "\"" + getippt + "\" is no refrigerant of the list. Please choose a "
                                            "refrigerant from the list."),
               rt::vbOKOnly + rt::vbExclamation);
    f.KaelteM.SetText(KM.KaelteM_Name);
}

void P_gasK_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn || !IsCO2() || rt::NumberOf(f.Tc.Text()) <= kKritisch) return;
    const double p = rt::NumberOf(f.P_gasK.Text());
    if (p < kMindestdruck) {
        const Caption_Texte& t = texte;
        const std::string& CrLf = shell::prog.CrLf;
        rt::MsgBox(t.Kaeltemittel_Cap + " CO2." + CrLf + t.Druck_Cap + " < 74 bar !" + CrLf + t.Temperatur_Cap +
                       " > 31 " + t.Unit_C + " !",
                   rt::vbOKOnly + rt::vbExclamation);
        f.P_gasK.SetText("  ?  ");
        return;
    }
    KM.pGasK_bar = p;
    f.Anlage.pGasK_Wert = p;
}

void Druck_butt_Click(plantform::Projektdaten& f) {
    f.TakeTypedValues();
    const double tc = rt::NumberOf(f.Tc.Text());
    // Outside the gas-cooler temperatures of the formula there is no optimum: the pressure stays as it is.
    const std::optional<double> p = refrigerant::CO2_pGK_opt(tc, rt::NumberOf(f.t0.Text()) + kKelvin);
    if (!p) return;
    f.P_gasK.SetText(rt::Trim(rt::Str(*p)));
}

}  // namespace rules
