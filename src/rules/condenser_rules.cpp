#include "condenser_rules.h"

#include <algorithm>
#include <optional>

#include "co2_rules.h"
#include "condenser_types.h"
#include "fan_power_rules.h"
#include "field_values.h"
#include "pick_rules.h"
#include "plant/plant_lists.h"
#include "plant_type_rules.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/name_range.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "simulation/box_names.h"
#include "simulation/calculation_start.h"
#include "simulation/headless_host.h"
#include "simulation/input_check.h"

namespace rules {

using plant::Anlage;
using plant::Wahl;
using shell::Caption_Texte;
using shell::texte;

namespace {

constexpr int kEnter = 13;

Vfl_Nr TypeOf(const Anlage& a) { return Vfl_typ_Nr(a.Vfl_typ); }

bool Cascade(Vfl_Nr typ) { return typ == kBooster || typ == kCascade; }

bool Indoor(Vfl_Nr typ) { return typ == kAirIndoor || typ == kFamily2Indoor; }

bool SecondFamily(const Anlage& a) { return rules::SecondFamily(T(a, &Anlage::Vfl_typ)); }

void SetAmbient(Anlage& a, const char* temperatur, bool frei) {
    a.tambient.text = temperatur;
    a.tambient_frei = frei;
}

// A new condensing temperature: the CO2 state follows it at once.
void SetCondensingTemperature(Anlage& a, const std::string& tc) {
    a.Tc.text = tc;
    FollowCondensingTemperature(a);
}

// A preset condenser temperature difference.
void SetPresetDifference(Anlage& a, const char* dt) { a.dtVerfl.text = dt; }

void SetWinter(Anlage& a, const std::string& text) { a.WinterRGart = Choice(&Anlage::WinterRGart, text); }

// The condenser temperature difference of the size class, K.
double CondenserSizeDifference(const Wahl& groesse, bool transkritisch) {
    if (groesse == plant::Groesse::Stufe3_1) return transkritisch ? 7 : 15;
    if (groesse == plant::Groesse::Stufe3_3) return transkritisch ? 3 : 7;
    return transkritisch ? 5 : 10;
}

// The preset difference of the size class at an ambient temperature: the gas cooler's when the condensing
// temperature it gives keeps a CO2 plant transcritical, the condenser's otherwise. It depends on nothing the plant
// held before, so the same pick always gives the same preset.
double PresetDifference(const Anlage& a, double ambient) {
    const double gaskuehler = CondenserSizeDifference(a.VFlsize, true);
    return TranscriticalAt(a, ambient + gaskuehler) ? gaskuehler : CondenserSizeDifference(a.VFlsize, false);
}

// The winter control never lies above a new condensing temperature tc: a higher winter value comes down to tc, but
// not below the lowest winter condensing temperature the compressor needs with it, which the calculation's start
// would refuse. A condensing temperature the plant cannot calculate with (beyond its refrigerant's tables, not above
// its evaporation) leaves the winter control as the user chose it, for when the value is corrected.
void WinterClamp(Anlage& a, double tc, const RuleHost& host) {
    if (simulation::Verfluessigung_abgelehnt(a, tc)) return;
    if (a.WinterRGart == plant::Winterregelung::Ohne) return;
    const std::optional<double> winter = Winter_Temperatur(rt::LTrim(T(a, &Anlage::WinterRGart)));
    if (!winter || *winter <= tc) return;
    Anlage bei_tc = a;
    SetWinter(bei_tc, rt::Str(tc) + " °C");
    simulation::HeadlessHost ohne_Fenster;
    const std::optional<double> tiefste =
        simulation::Tiefste_Winterregelung_der_Anlage(bei_tc, host.Energie, ohne_Fenster);
    const double neu = std::min(*winter, std::max(tc, tiefste.value_or(tc)));
    if (neu < *winter) SetWinter(a, rt::Str(neu) + " °C");
}

// The condensing temperature of a cascade from its upper stage's temperature and the difference dt: the booster
// condenses at the upper stage's temperature, the cascade the difference above it, as the year runs them.
double CascadeCondensing(const Anlage& a, Vfl_Nr typ, double dt) {
    return a.t_K_wasser.Zahl() + (typ == kCascade ? dt : 0);
}

// Steps 2 to 4 of the condensing-temperature rule with the condenser temperature difference dt. A cascade's
// condensing temperature follows its upper stage's, which its field shows.
void CondensingTemperatureFrom(Anlage& a, double dt) {
    switch (TypeOf(a)) {
    case kWaterCooled:
        if (!rt::Trim(a.t_K_wasser.text).empty()) {
            const double tc = a.t_K_wasser.Zahl() + dt / 2;
            SetCondensingTemperature(a, rt::CStr(tc));
            SetWinter(a, rt::Str(tc) + "°C");
        }
        break;
    case kBooster:
    case kCascade:
        if (!rt::Trim(a.t_K_wasser.text).empty())
            SetCondensingTemperature(a, rt::CStr(CascadeCondensing(a, TypeOf(a), dt)));
        break;
    default: {
        const double tc = a.tambient.Zahl() + dt + (SecondFamily(a) ? 3 : 0);
        SetCondensingTemperature(a, rt::CStr(tc));
        break;
    }
    }
}

// The condensing-temperature rule: Tc from the ambient or the cooling water and the difference in dtVerfl.
void CondensingTemperature(Anlage& a) { CondensingTemperatureFrom(a, a.dtVerfl.Zahl()); }

// A CO2 plant that does not run transcritical keeps the condensing temperature its defaults gave.
bool SubcriticalCO2(const Anlage& a) { return a.CO2_Transkrit == 0 && IsCO2(a); }

// Mode 0: the defaults of the type; the new condensing temperature, where the type gives one as a number.
std::optional<double> TypeDefaults(Anlage& a, Vfl_Nr typ, double ambient) {
    a.t_K_wasser_sichtbar = false;
    switch (typ) {
    case kAirIndoor:
    case kFamily2Indoor:
        ambient = 20;
        SetAmbient(a, "20", true);
        break;
    case kWaterCooled:
        a.t_K_wasser_sichtbar = true;
        if (a.Rechart_combo == plant::Anlagentyp::Rechart6) {
            a.t_K_wasser.text = "-6";
            SetCondensingTemperature(a, "-4");
            SetPresetDifference(a, "4");
            SetWinter(a, "-4°C");
            return std::nullopt;
        }
        a.t_K_wasser.text = "32";
        SetCondensingTemperature(a, "34");
        SetPresetDifference(a, "4");
        SetWinter(a, "34°C");
        return 34;
    case kBooster:
        a.t_K_wasser_sichtbar = true;
        a.t_K_wasser.text = "-6";
        SetCondensingTemperature(a, "-6");
        SetPresetDifference(a, "0");
        SetWinter(a, "-6");
        return std::nullopt;
    case kCascade:
        a.t_K_wasser_Kaskade = true;
        a.t_K_wasser.text = "-6";
        SetPresetDifference(a, "4");
        SetCondensingTemperature(a, "-2");
        a.t_K_wasser_sichtbar = true;
        return std::nullopt;
    default: break;  // outdoor, adiabatic and cooling tower keep 35 °C
    }
    const double dt = rt::Int(10 * PresetDifference(a, ambient)) / 10;
    SetCondensingTemperature(a, rt::CStr(ambient + dt));
    a.dtVerfl.text = rt::CStr(dt);
    return ambient + dt;
}

// Mode 1: the condensing temperature again from the cooling water, the upper stage or the ambient.
std::optional<double> Recalculated(Anlage& a, Vfl_Nr typ) {
    const double dt = a.dtVerfl.Zahl();
    const double tc = Cascade(typ)            ? CascadeCondensing(a, typ, dt)
                      : typ == kWaterCooled ? a.t_K_wasser.Zahl() + dt / 2
                                            : a.tambient.Zahl() + dt + (SecondFamily(a) ? 3 : 0);
    SetCondensingTemperature(a, rt::CStr(tc));
    return tc;
}

// Where the condensing temperature of the plant's condenser comes from, with the values it comes from, as the
// sentence "it follows ..." goes on; the boxes by the names the check's messages give them.
std::string Source(const Anlage& a) {
    const auto box = [&](plant::Ort ort, double wert, const char* einheit) {
        return simulation::Boxname(a, ort) + " " + rt::CStr(wert) + " " + einheit;
    };
    const std::string dt = box(&Anlage::dtVerfl, a.dtVerfl.Zahl(), "K");
    const std::string wasser = box(&Anlage::t_K_wasser, a.t_K_wasser.Zahl(), "°C");
    switch (TypeOf(a)) {
    case kWaterCooled:
        return shell::Deutsch_oder_Englisch("aus der " + wasser + " und der halben " + dt,
                                            "from the " + wasser + " and half the " + dt);
    case kBooster: return shell::Deutsch_oder_Englisch("aus der " + wasser, "from the " + wasser);
    case kCascade:
        return shell::Deutsch_oder_Englisch("aus der " + wasser + " und der " + dt,
                                            "from the " + wasser + " and the " + dt);
    default: break;
    }
    // An indoor condenser's room temperature is the box's; an outdoor one's air is the ambient the rule sets, which
    // the box shows.
    const std::string umgebung = box(&Anlage::tambient, a.tambient.Zahl(), "°C");
    const std::string plus3 = SecondFamily(a) ? " (+ 3 K: " + texte.Vfl_Fam2_Txt + ")" : "";
    return shell::Deutsch_oder_Englisch("aus der " + umgebung + " und der " + dt + plus3,
                                        "from the " + umgebung + " and the " + dt + plus3);
}

// What the rules made of a condensing temperature typed: the value the plant keeps and where it comes from; and what
// else they changed.
std::string TypedValueRewritten(const Anlage& a, const std::string& getippt, const Anlage& vorher) {
    const std::string tc = rt::CStr(a.Tc.Zahl()) + " °C";
    std::string text = shell::Satzanfang(simulation::Boxname(a, &Anlage::Tc)) + ": \"" + getippt + "\" " +
                       shell::Deutsch_oder_Englisch("wird " + tc + ": beim gewählten Verflüssiger folgt sie ",
                                                    "becomes " + tc + ": with the condenser chosen it follows ") +
                       Source(a) + shell::Deutsch_oder_Englisch(". Eine andere ergibt sich aus anderen Werten dort.",
                                                                 ". Other values there give another one.");
    if (const std::optional<std::string> weitere = OtherBoxesChanged(vorher, a, getippt)) text += "\r\n" + *weitere;
    return text;
}

// Why a box takes a value the condenser chosen gives it, in the form's words.
constexpr const char* kVorgabe = "die Vorgabe des gewählten Verflüssigers.";
constexpr const char* kPreset = "the preset of the condenser chosen.";

void Recalculate(Anlage& a, RuleHost& host) {
    CO2_Anpass(a, 1);
    Verfl_Default(a, 1, host);
}

}  // namespace

std::optional<std::string> OtherBoxesChanged(const Anlage& vorher, const Anlage& a, const std::string& getippt) {
    std::string text;
    const auto zeile = [&](plant::Ort box, const std::string& war, const std::string& wird, const std::string& deutsch,
                           const std::string& englisch) {
        text += (text.empty() ? "" : "\r\n") + shell::Satzanfang(simulation::Boxname(a, box)) + ": \"" + war + "\" " +
                shell::Deutsch_oder_Englisch("wird " + wird + ": " + deutsch, "becomes " + wird + ": " + englisch);
    };
    if (!(a.tambient == vorher.tambient))
        zeile(&Anlage::tambient, vorher.tambient.text, rt::CStr(a.tambient.Zahl()) + " °C",
              "beim gewählten Verflüssiger rechnet die Regel mit dieser Umgebungstemperatur.",
              "with the condenser chosen the rule takes this ambient temperature.");
    if (!(a.WinterRGart == vorher.WinterRGart)) {
        const std::string text = rt::Trim(T(a, &Anlage::WinterRGart));
        // The winter control is lowered to the value typed, to the condensing temperature the plant keeps, or, where
        // that lies lower, to the lowest the compressor needs in winter; a condenser's preset may raise it again.
        const std::optional<double> neu = simulation::Winter_Temperatur(text);
        const std::optional<double> alt = simulation::Winter_Temperatur(T(vorher, &Anlage::WinterRGart));
        const std::string winter = neu ? rt::CStr(*neu) + " °C" : text;
        const bool bis_getippt = !getippt.empty() && neu == rt::TypedNumber(getippt);
        const std::string tc_Name = simulation::Boxname(a, &Anlage::Tc) + ".";
        const std::string war = rt::Trim(plant::Text(vorher.WinterRGart, plant::Liste::Winterregelung, texte));
        if (neu && alt && *neu > *alt)
            zeile(&Anlage::WinterRGart, war, winter, kVorgabe, kPreset);
        else if (neu && *neu > a.Tc.Zahl())
            zeile(&Anlage::WinterRGart, war, winter,
                  "die " + tc_Name.substr(0, tc_Name.size() - 1) + " liegt darunter, und der Verdichter braucht im "
                  "Winter mindestens diese Verflüssigungstemperatur.",
                  "the " + tc_Name.substr(0, tc_Name.size() - 1) + " lies below it, and the compressor needs at "
                  "least this condensing temperature in winter.");
        else
            zeile(&Anlage::WinterRGart, war, winter,
                  "sie liegt nicht über der " + (bis_getippt ? "eingegebenen Temperatur." : tc_Name),
                  "it does not lie above the " + (bis_getippt ? "temperature typed." : tc_Name));
    }
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<std::string> CondenserPresetsChanged(const Anlage& vorher, const Anlage& a, plant::Ort gewaehlt) {
    std::string text;
    const auto zeile = [&](plant::Ort box, const std::string& war, const std::string& wird, const std::string& warum) {
        text += "\r\n" + shell::Satzanfang(simulation::Boxname(a, box)) + ": \"" + war + "\" " +
                shell::Deutsch_oder_Englisch("wird ", "becomes ") + wird + ": " + warum;
    };
    const std::string vorgabe = shell::Deutsch_oder_Englisch(kVorgabe, kPreset);
    if (!(a.t_K_wasser == vorher.t_K_wasser))
        zeile(&Anlage::t_K_wasser, vorher.t_K_wasser.text, rt::CStr(a.t_K_wasser.Zahl()) + " °C", vorgabe);
    if (!(a.dtVerfl == vorher.dtVerfl))
        zeile(&Anlage::dtVerfl, vorher.dtVerfl.text, rt::CStr(a.dtVerfl.Zahl()) + " K", vorgabe);
    if (!(a.Tc == vorher.Tc))
        zeile(&Anlage::Tc, vorher.Tc.text, rt::CStr(a.Tc.Zahl()) + " °C",
              shell::Deutsch_oder_Englisch("beim gewählten Verflüssiger folgt sie ",
                                           "with the condenser chosen it follows ") +
                  Source(a) + ".");
    const std::optional<std::string> weitere = OtherBoxesChanged(vorher, a);
    if (text.empty() && !weitere) return std::nullopt;
    const std::string pick = rt::Trim(plant::Text(a, gewaehlt));
    return shell::Satzanfang(simulation::Boxname(a, gewaehlt)) + ": \"" + pick + "\" " +
           shell::Deutsch_oder_Englisch("setzt die Vorgaben des Verflüssigers neu:",
                                        "sets the condenser's presets again:") +
           text + (weitere ? "\r\n" + *weitere : "");
}

void Verfl_Default(Anlage& a, std::int16_t modus, RuleHost& host) {
    const Vfl_Nr typ = TypeOf(a);
    double ambient = 35;
    if (modus == 1 && Indoor(typ))
        ambient = a.tambient.Zahl();  // an indoor condenser keeps the room temperature typed for it
    else
        SetAmbient(a, "35", false);
    const std::optional<double> tc = modus == 0 ? TypeDefaults(a, typ, ambient) : Recalculated(a, typ);
    if (tc) WinterClamp(a, *tc, host);
}

void Verfl_Anpass(Anlage& a, RuleHost& host) {
    const Vfl_Nr typ = TypeOf(a);
    if (Cascade(typ)) {
        a.t_K_wasser_Kaskade = true;
        const bool kaskade = typ == kCascade;
        a.t_K_wasser.text = "-6";
        SetPresetDifference(a, kaskade ? "4" : "0");
        SetCondensingTemperature(a, kaskade ? "-2" : "-6");
        SetWinter(a, kaskade ? "-2°C" : "-6°C");
        // The upper stage's temperature is shown under the condensing temperature's caption: the cascade condenses
        // from it.
        a.t_K_wasser_sichtbar = true;
        a.t_K_wasser_Verfluessigung = true;
        a.Rechart_combo = Wahl::Eintrag(plant::Anlagentyp::Rechart6);
        TypeOperatingPoint(a);
        return;
    }
    a.t_K_wasser_Verfluessigung = false;
    a.t_K_wasser_Kaskade = false;
    Verfl_Default(a, 0, host);
    CO2_Anpass(a, 1);
}

void CondenserPresets(Anlage& a, RuleHost& host) {
    Verfl_Anpass(a, host);
    CO2_Anpass(a, 1);
    CondensingTemperature(a);
    CO2_Anpass(a, 1);
}

void CondensingOfUpperStage(Anlage& a) {
    const Vfl_Nr typ = TypeOf(a);
    if (!Cascade(typ)) return;
    const std::optional<double> stufe = simulation::Getippte_Zahl(a.t_K_wasser.text);
    const std::optional<double> dt = simulation::Getippte_Zahl(a.dtVerfl.text);
    if (!stufe || (typ == kCascade && !dt)) return;
    const double tc = CascadeCondensing(a, typ, dt.value_or(0));
    if (simulation::Getippte_Zahl(a.Tc.text) != tc) SetCondensingTemperature(a, rt::CStr(tc));
}

void Vfl_typ_Click(Anlage& a, RuleHost& host) {
    a.Verfluessiger_vom_Kaskadentyp = false;
    CondenserPresets(a, host);
    FinishPick(a, host);
}

void VFlsize_Click(Anlage& a, RuleHost& host) {
    CO2_Anpass(a, 1);
    Verfl_Default(a, 0, host);
    if (SubcriticalCO2(a)) return;
    CondensingTemperature(a);
}

void dtVerfl_Click(Anlage& a, RuleHost& host) {
    CO2_Anpass(a, 1);
    CondensingTemperature(a);
    Eff_class(a, 1, host);
}

void dtVerfl_KeyPress(Anlage& a, int KeyAscii, RuleHost& host) {
    if (KeyAscii != kEnter) return;
    CO2_Anpass(a, 1);
    if (!SubcriticalCO2(a)) CondensingTemperatureFrom(a, a.dtVerfl.Zahl());
    Eff_class(a, 1, host);
}

void t_K_wasser_Click(Anlage& a, RuleHost& host) { Recalculate(a, host); }

void t_K_wasser_KeyPress(Anlage& a, int KeyAscii, RuleHost& host) {
    if (KeyAscii == kEnter) Recalculate(a, host);
}

void tambient_Click(Anlage& a) {
    if (Indoor(TypeOf(a)))
        a.tambient_frei = true;
    else
        SetAmbient(a, "35", false);
}

void tambient_KeyUp(Anlage& a) {
    switch (TypeOf(a)) {
    case kAirIndoor:
    case kFamily2Indoor:
    case kWaterCooled:
    case kBooster:
    case kCascade: break;
    default: a.tambient.text = "35";
    }
}

void tambient_KeyPress(Anlage& a, int KeyAscii, RuleHost& host) {
    if (KeyAscii == kEnter) Verfl_Default(a, 1, host);
}

void Tc_KeyPress(Anlage& a, int KeyAscii, RuleHost& host) {
    if (KeyAscii != kEnter) return;
    const Caption_Texte& t = texte;
    RefrigerantRange(a);
    const std::string getippt = rt::Trim(a.Tc.text);
    const double tc = a.Tc.Zahl();
    const Anlage vorher = a;
    // A value refused here is not kept: the plant keeps the condensing temperature its condenser gives, as it would
    // for any value typed, and the box shows it again.
    const auto ablehnen = [&](const std::string& grund) {
        Verfl_Default(a, 1, host);
        rt::MsgBox(grund + shell::prog.CrLf + TypedValueRewritten(a, getippt, vorher), rt::vbOKOnly);
    };
    if (tc < a.t0.Zahl()) return ablehnen(t.Hinweis_Cap[55]);
    const double tMax = refrigerant::KM_Bereich(a.KaelteM_Name).tMax_KM;
    if (tc > tMax)
        return ablehnen(t.Hinweis_Cap[54] + shell::prog.CrLf + "tmax = " + rt::Str(tMax) + " " + t.Unit_C + " !");
    // The winter control is judged against the condensing temperature the rule keeps, not the one typed.
    CO2_Anpass(a, 1);
    Verfl_Default(a, 1, host);
    // The rules rewrite the value typed, or change another box: that is said once.
    if (rt::TypedNumber(getippt) != a.Tc.Zahl() || OtherBoxesChanged(vorher, a, getippt))
        rt::MsgBox(TypedValueRewritten(a, getippt, vorher), rt::vbOKOnly + rt::vbInformation);
}

void AmbientT_Click(Anlage& a, RuleHost& host) {
    using plant::Umgebung;
    const Wahl& stufe = a.AmbientT;
    a.tambient.text = stufe == Umgebung::Stufe4_1   ? "30"
                      : stufe == Umgebung::Stufe4_3 ? "38"
                      : stufe == Umgebung::Stufe4_4 ? "40"
                                                    : "35";
    Verfl_Default(a, 0, host);
}

void VERFL_Eff_combo_Click(Anlage& a, RuleHost& host) { Eff_class(a, 1, host); }

}  // namespace rules
