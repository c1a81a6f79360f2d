#include "co2_rules.h"

#include <optional>

#include "condenser_types.h"
#include "field_values.h"
#include "plant/plant_lists.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/co2_gas_cooler.h"
#include "refrigerant/fluid.h"
#include "refrigerant/permitted.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/text_handover.h"

namespace rules {

using plant::Anlage;
using shell::Caption_Texte;
using shell::texte;

namespace {

constexpr double kKelvin = 273.15;
constexpr int kEnter = 13;

// An empty Tc counts as 42 °C.
bool Transcritical(const Anlage& a) { return TranscriticalAt(a, rt::Trim(a.Tc.text).empty() ? 42 : a.Tc.Zahl()); }

// The condenser types offered begin with the gas-cooler word while the plant runs transcritical: an air-cooled type
// of the plant takes the word of its state.
void CondenserWordFollows(Anlage& a) {
    a.Vfl_typ_Gaskuehler = plant::Gaskuehlerwort(texte);
    const Vfl_Nr typ = Vfl_typ_Nr(a.Vfl_typ);
    if (typ >= kAirOutdoor && typ <= kAirAdiabatic && a.Vfl_typ.text.empty())
        a.Vfl_typ = plant::Wahl::Eintrag(plant::Angebot(plant::Liste::Kondensator, a.Vfl_typ_Gaskuehler)[typ - 1]);
}

}  // namespace

bool TranscriticalAt(const Anlage& a, double tc) {
    const std::optional<refrigerant::Gaskuehlung> gaskuehler = Gaskuehler(a);
    return gaskuehler && tc > gaskuehler->t_kritisch;
}

void FollowCondensingTemperature(Anlage& a) {
    if (IsCO2(a) || a.CO2_Transkrit == 1) CO2_Anpass(a, 1);
}

void CO2_Anpass(Anlage& a, std::int16_t transk_da) {
    if (transk_da == 1) {
        a.CO2_Transkrit = Transcritical(a) ? 1 : 0;
        // A blank or 0 pressure is the box's default, which a transcritical plant shows and no other plant keeps;
        // the cycle's gas-cooler pressure is the box's while the plant runs transcritical, none otherwise. A text
        // that is no number stays for the calculation's check to name.
        const std::string& vorgabe = plant::Feld_von(&Anlage::P_gasK).vorgabe;
        const std::optional<double> p =
            rt::Trim(a.P_gasK.text).empty() ? std::optional<double>(0) : rt::TypedNumber(a.P_gasK.text);
        if (a.CO2_Transkrit == 1 && p) {
            if (*p == 0) a.P_gasK.text = vorgabe;
            if (*p >= 0) a.pGasK_bar = a.P_gasK.Zahl();
        } else if (a.CO2_Transkrit == 0) {
            if (a.P_gasK.text == vorgabe) a.P_gasK.text.clear();
            a.pGasK_bar = 0;
        }
    }
    shell::CO2_Caption(a.CO2_Transkrit);
    CondenserWordFollows(a);
}

bool KaelteM_Click(Anlage& a) {
    a.KaelteM_Name = a.KaelteM;
    if (refrigerant::KM_erlaubt(a.KaelteM_Name, shell::KM_Sprachtexte_jetzt()) == 1) {
        a.KaelteM = a.KaelteM_Name;
        return false;
    }
    a.KaelteM_Name = refrigerant::Fluid_von(a.KaelteM_Name)->Name;
    CO2_Anpass(a, 1);
    return true;
}

void P_gasK_KeyPress(Anlage& a, int KeyAscii) {
    if (KeyAscii != kEnter || !TranscriticalAt(a, a.Tc.Zahl())) return;
    const refrigerant::Gaskuehlung gaskuehler = *Gaskuehler(a);
    const double p = a.P_gasK.Zahl();
    if (p < gaskuehler.p_kritisch) {
        const Caption_Texte& t = texte;
        const std::string& CrLf = shell::prog.CrLf;
        rt::MsgBox(t.Kaeltemittel_Cap + " CO2." + CrLf + t.Druck_Cap + " < " + rt::CStr(gaskuehler.p_kritisch) +
                       " bar !" + CrLf + t.Temperatur_Cap + " > " + rt::CStr(gaskuehler.t_kritisch) + " " + t.Unit_C +
                       " !",
                   rt::vbOKOnly + rt::vbExclamation);
        return;
    }
    a.pGasK_bar = p;
}

void Druck_butt_Click(Anlage& a) {
    const double tc = a.Tc.Zahl();
    // Outside the gas-cooler temperatures of the formula there is no optimum: the pressure stays as it is.
    const std::optional<double> p = refrigerant::CO2_pGK_opt(tc, a.t0.Zahl() + kKelvin);
    if (!p) return;
    a.P_gasK.text = rt::Trim(rt::Str(*p));
}

void ParaL_Check_Click(Anlage& a, RuleHost& host) {
    if (host.Anpass_Sperre != 0) return;
    a.ParaL_flag = a.ParaL_flag + 1 > 1 ? 0 : a.ParaL_flag + 1;
}

}  // namespace rules
