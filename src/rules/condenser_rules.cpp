#include "condenser_rules.h"

#include <optional>

#include "co2_rules.h"
#include "condenser_types.h"
#include "fan_power_rules.h"
#include "field_values.h"
#include "plant/plant_lists.h"
#include "plantform/list_entries.h"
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

namespace rules {

using refrigerant::KM;
using shell::Caption_Texte;
using shell::texte;

namespace {

Vfl_Nr TypeOf(const plantform::Projektdaten& f) { return Vfl_typ_Nr(f.Vfl_typ.Text()); }

bool Cascade(Vfl_Nr typ) { return typ == kBooster || typ == kCascade; }

bool Indoor(Vfl_Nr typ) { return typ == kAirIndoor || typ == kFamily2Indoor; }

void SetAmbient(plantform::Projektdaten& f, const char* temperatur, bool frei) {
    f.tambient.SetText(temperatur);
    f.tambient.SetEnabled(frei);
}

// The cooling-water (or upper-stage) temperature with its caption and unit.
void ShowCoolingWater(plantform::Projektdaten& f, bool sichtbar) {
    for (ui::Control* c : {static_cast<ui::Control*>(&f.Label44), static_cast<ui::Control*>(&f.Label_t[1]),
                           static_cast<ui::Control*>(&f.t_K_wasser)})
        c->SetVisible(sichtbar);
}

// A new condensing temperature: the CO2 state follows it at once.
void SetCondensingTemperature(plantform::Projektdaten& f, const std::string& tc) {
    f.Tc.SetText(tc);
    FollowCondensingTemperature(f);
}

// A preset condenser temperature difference: the field's text and the value the calculation reads from the rules.
void SetPresetDifference(plantform::Projektdaten& f, const char* dt) {
    f.dtVerfl.SetText(dt);
    f.Anlage.dtVerfl_Wert = rt::NumberOf(dt);
}

// The cooling-water temperatures, or the upper-stage temperatures of a cascade.
void CoolingWaterList(plantform::Projektdaten& f, plant::Liste liste) {
    f.t_K_wasser.Clear();
    plantform::Eintraege(f.t_K_wasser, plant::Angebotstexte(liste, texte));
}

// The condenser temperature difference of the size class, K.
double CondenserSizeDifference(const std::string& groesse, bool transkritisch) {
    const Caption_Texte& t = texte;
    const std::string s = rt::Trim(groesse);
    if (s == t.Stufe3_1) return transkritisch ? 7 : 15;
    if (s == t.Stufe3_3) return transkritisch ? 3 : 7;
    return transkritisch ? 5 : 10;
}

// The preset difference of the size class at an ambient temperature: the gas cooler's when the condensing
// temperature it gives keeps a CO2 plant transcritical, the condenser's otherwise. It depends on nothing the plant
// held before, so the same pick always gives the same preset.
double PresetDifference(const std::string& groesse, double ambient) {
    const double gaskuehler = CondenserSizeDifference(groesse, true);
    return TranscriticalAt(ambient + gaskuehler) ? gaskuehler : CondenserSizeDifference(groesse, false);
}

// The winter control never lies above a new condensing temperature tc: a higher winter value becomes tc.
void WinterClamp(plantform::Projektdaten& f, double tc) {
    const std::string w = rt::LTrim(f.WinterRGart.Text());
    if (w == texte.WinterRG_ohne_Txt || Winter_Temperatur(w) <= tc) return;
    f.WinterRGart.SetText(rt::Str(tc) + " °C");
}

// Steps 2 to 4 of the condensing-temperature rule with the condenser temperature difference dt.
void CondensingTemperatureFrom(plantform::Projektdaten& f, double dt) {
    switch (TypeOf(f)) {
    case kWaterCooled:
        if (!rt::Trim(f.t_K_wasser.Text()).empty()) {
            const double tc = rt::NumberOf(f.t_K_wasser.Text()) + dt / 2;
            SetCondensingTemperature(f, rt::CStr(tc));
            f.WinterRGart.SetText(rt::Str(tc) + "°C");
        }
        break;
    case kBooster:
    case kCascade: break;
    default: {
        const double tc = rt::NumberOf(f.tambient.Text()) + dt + (SecondFamily(f.Vfl_typ.Text()) ? 3 : 0);
        SetCondensingTemperature(f, rt::CStr(tc));
        break;
    }
    }
}

// The condensing-temperature rule: Tc from the ambient or the cooling water and the difference in dtVerfl.
void CondensingTemperature(plantform::Projektdaten& f) {
    const double dt = rt::NumberOf(f.dtVerfl.Text());
    f.Anlage.dtVerfl_Wert = dt;
    CondensingTemperatureFrom(f, dt);
}

// A CO2 plant that does not run transcritical keeps the condensing temperature its defaults gave.
bool SubcriticalCO2() { return KM.CO2_Transkrit == 0 && IsCO2(); }

// Mode 0: the defaults of the type; the new condensing temperature, where the type gives one as a number.
std::optional<double> TypeDefaults(plantform::Projektdaten& f, Vfl_Nr typ, double ambient) {
    const Caption_Texte& t = texte;
    ShowCoolingWater(f, false);
    switch (typ) {
    case kAirIndoor:
    case kFamily2Indoor:
        ambient = 20;
        SetAmbient(f, "20", true);
        break;
    case kWaterCooled:
        ShowCoolingWater(f, true);
        if (f.Rechart_combo.Text() == t.Rechart6_Txt) {
            f.t_K_wasser.SetText("-6");
            SetCondensingTemperature(f, "-4");
            SetPresetDifference(f, "4");
            f.WinterRGart.SetText("-4°C");
            return std::nullopt;
        }
        f.t_K_wasser.SetText("32");
        SetCondensingTemperature(f, "34");
        SetPresetDifference(f, "4");
        f.WinterRGart.SetText("34°C");
        return 34;
    case kBooster:
        ShowCoolingWater(f, true);
        f.t_K_wasser.SetText("-6");
        SetCondensingTemperature(f, "-6");
        SetPresetDifference(f, "0");
        f.WinterRGart.SetText("-6");
        return std::nullopt;
    case kCascade:
        CoolingWaterList(f, plant::Liste::Vorlauf_Kaskade);
        f.t_K_wasser.SetText("-6");
        SetPresetDifference(f, "4");
        SetCondensingTemperature(f, "-2");
        ShowCoolingWater(f, true);
        return std::nullopt;
    default: break;  // outdoor, adiabatic and cooling tower keep 35 °C
    }
    const double dt = rt::Int(10 * PresetDifference(f.VFlsize.Text(), ambient)) / 10;
    f.Anlage.dtVerfl_Wert = dt;
    SetCondensingTemperature(f, rt::CStr(ambient + dt));
    f.dtVerfl.SetText(rt::CStr(dt));
    return ambient + dt;
}

// Mode 1: the condensing temperature again from the cooling water or the ambient.
std::optional<double> Recalculated(plantform::Projektdaten& f, Vfl_Nr typ) {
    if (Cascade(typ)) return std::nullopt;
    const double dt = rt::NumberOf(f.dtVerfl.Text());
    f.Anlage.dtVerfl_Wert = dt;
    const double tc = typ == kWaterCooled
                          ? rt::NumberOf(f.t_K_wasser.Text()) + dt / 2
                          : rt::NumberOf(f.tambient.Text()) + dt + (SecondFamily(f.Vfl_typ.Text()) ? 3 : 0);
    SetCondensingTemperature(f, rt::CStr(tc));
    return tc;
}

void RecalculateUnlessCascade(plantform::Projektdaten& f) {
    if (Cascade(TypeOf(f))) return;
    CO2_Anpass(f, 1);
    Verfl_Default(f, 1);
}

}  // namespace

void Verfl_Default(plantform::Projektdaten& f, std::int16_t modus) {
    const Vfl_Nr typ = TypeOf(f);
    double ambient = 35;
    if (modus == 1 && Indoor(typ))
        ambient = rt::NumberOf(f.tambient.Text());  // an indoor condenser keeps the room temperature typed for it
    else
        SetAmbient(f, "35", false);
    const std::optional<double> tc = modus == 0 ? TypeDefaults(f, typ, ambient) : Recalculated(f, typ);
    if (tc) WinterClamp(f, *tc);
}

void Verfl_Anpass(plantform::Projektdaten& f) {
    const Caption_Texte& t = texte;
    const Vfl_Nr typ = TypeOf(f);
    if (Cascade(typ)) {
        CoolingWaterList(f, plant::Liste::Vorlauf_Kaskade);
        const bool kaskade = typ == kCascade;
        f.t_K_wasser.SetText("-6");
        SetPresetDifference(f, kaskade ? "4" : "0");
        SetCondensingTemperature(f, kaskade ? "-2" : "-6");
        f.WinterRGart.SetText(kaskade ? "-2°C" : "-6°C");
        ShowCoolingWater(f, false);
        f.Rechart_combo.SetText(t.Rechart6_Txt);
        return;
    }
    f.Label44.SetCaption(t.Temperatur_Cap + " " + t.Vorlauf_Cap + " :");
    CoolingWaterList(f, plant::Liste::Vorlauf);
    Verfl_Default(f, 0);
    CO2_Anpass(f, 1);
}

void Vfl_typ_Click(plantform::Projektdaten& f) {
    Verfl_Anpass(f);
    CO2_Anpass(f, 1);
    CondensingTemperature(f);
    CO2_Anpass(f, 1);
    Eff_class(f, 1);
}

void VFlsize_Click(plantform::Projektdaten& f) {
    CO2_Anpass(f, 1);
    Verfl_Default(f, 0);
    f.Anlage.dtVerfl_Wert = rt::NumberOf(f.dtVerfl.Text());
    if (SubcriticalCO2()) return;
    CondensingTemperature(f);
}

void dtVerfl_Click(plantform::Projektdaten& f) {
    CO2_Anpass(f, 1);
    CondensingTemperature(f);
    Eff_class(f, 1);
}

void dtVerfl_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    CO2_Anpass(f, 1);
    const double dt = rt::NumberOf(f.dtVerfl.Text());
    f.Anlage.dtVerfl_Wert = dt;
    if (!SubcriticalCO2()) CondensingTemperatureFrom(f, dt);
    Eff_class(f, 1);
}

void t_K_wasser_Click(plantform::Projektdaten& f) { RecalculateUnlessCascade(f); }

void t_K_wasser_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) RecalculateUnlessCascade(f);
}

void tambient_Click(plantform::Projektdaten& f) {
    if (Indoor(TypeOf(f)))
        f.tambient.SetEnabled(true);
    else
        SetAmbient(f, "35", false);
}

void tambient_KeyUp(plantform::Projektdaten& f) {
    switch (TypeOf(f)) {
    case kAirIndoor:
    case kFamily2Indoor:
    case kWaterCooled:
    case kBooster:
    case kCascade: break;
    default: f.tambient.SetText("35");
    }
}

void tambient_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) Verfl_Default(f, 1);
}

void Tc_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) return;
    const Caption_Texte& t = texte;
    const refrigerant::KM_Anwendungsbereich bereich = refrigerant::KM_Bereich(KM.KaelteM_Name);
    KM.KaelteM_Name = bereich.Name;
    const double tc = rt::NumberOf(f.Tc.Text());
    if (tc < rt::NumberOf(f.t0.Text())) {
        rt::MsgBox(t.Hinweis_Cap[55], rt::vbOKOnly);
        return;
    }
    if (tc > bereich.tMax_KM) {
        rt::MsgBox(t.Hinweis_Cap[54] + shell::prog.CrLf + "tmax = " + rt::Str(bereich.tMax_KM) + " " + t.Unit_C + " !",
                   rt::vbOKOnly);
        return;
    }
    const std::string w0 = rt::LTrim(f.WinterRGart.Text());
    CO2_Anpass(f, 1);
    Verfl_Default(f, 1);
    if (w0 != t.WinterRG_ohne_Txt) WinterClamp(f, tc);
}

void AmbientT_Click(plantform::Projektdaten& f) {
    const Caption_Texte& t = texte;
    const std::string stufe = rt::Trim(f.AmbientT.Text());
    const char* temperatur = stufe == t.Stufe4_1 ? "30" : stufe == t.Stufe4_3 ? "38" : stufe == t.Stufe4_4 ? "40" : "35";
    f.tambient.SetText(temperatur);
    Verfl_Default(f, 0);
}

void VERFL_Eff_combo_Click(plantform::Projektdaten& f) { Eff_class(f, 1); }

}  // namespace rules
