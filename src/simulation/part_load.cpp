#include "part_load.h"

#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/guarded_math.h"
#include "shell/language_texts.h"

namespace simulation {

using refrigerant::Potenz;
using refrigerant::Teile;
using shell::Caption_Texte;
using shell::texte;

namespace {

// The evaporator's factor on its design difference, by the control type.
double EvaporatorFactor(std::string_view regelung) {
    const Caption_Texte& t = texte;
    if (regelung == t.RGart1_Txt) return 1.05;
    if (regelung == t.RGart2_Txt) return 1.09;
    if (regelung == t.RGart3_Txt) return 0.98;
    if (regelung == t.RGart4_Txt) return 1.02;
    if (regelung == t.RGart5_Txt) return 1.04;
    return 1.08;
}

std::optional<double> Evaporator(const PlantInputs& form, double last, double dt, rt::Var t0) {
    if (!form.Gleitopt) return EvaporatorFactor(rt::LTrim(form.RGart)) * dt;
    const double f = form.Combo1 == texte.Verdampf1_Txt ? 1.15 : 1;
    double anteil = 0;
    if (!Potenz(last / 100, 0.75, anteil)) return std::nullopt;
    double r = f * dt * anteil;
    if (r < 2.5) r = 2.5;
    if (t0 < -15 && r < 4.5) r = 4.5;
    return r;
}

std::optional<double> Condenser(const PlantInputs& form, double last, double dt) {
    const Caption_Texte& t = texte;
    const std::string regelung = rt::LTrim(form.RGart);
    double r = dt;
    if (regelung == t.RGart1_Txt) {
        if (!Teile(dt * 100, last, r)) return std::nullopt;
        return r;
    }
    if (regelung == t.RGart2_Txt) return 1.08 * dt;
    double k = 0;
    if (regelung == t.RGart3_Txt) k = 1.04;
    if (regelung == t.RGart4_Txt) k = 1.05;
    if (regelung == t.RGart5_Txt) k = 1.08;
    if (k == 0) return dt;
    double wurzel = 0;
    if (!Potenz(last / 100, 0.5, wurzel)) return std::nullopt;
    return k * dt * wurzel;
}

}  // namespace

std::optional<double> Teillast_dt(const PlantInputs& form, double last, double dt, std::int16_t art, rt::Var t0) {
    if (art == 1) return Evaporator(form, last, dt, t0);
    return Condenser(form, last, dt);
}

Winterabsenkung Winter_Korr(const PlantInputs& form, double tc) {
    const Caption_Texte& t = texte;
    const std::string winter = rt::LTrim(form.WinterRGart);
    Winterabsenkung a;
    double tw = 0;
    if (winter == t.WinterRG_ohne_Txt) {
        tw = form.dtVerfl_Wert + 10;
    } else {
        tw = rt::NumberOf(winter);
        a.tcWinter_min = tw;
    }
    double w = 0;
    if (tc > tw) {
        if (form.AnwendBereich == t.Profil1_Txt || form.AnwendBereich == t.Profil2_Txt)
            w = (tc - tw) / 4;
        else
            Potenz(tc + 2 - tw, 0.833, w);
        if (form.RGart == t.RGart1_Txt) w = 0.3 * w;
        else if (form.RGart == t.RGart3_Txt) w = 1.15 * w;
        else if (form.RGart == t.RGart4_Txt || form.RGart == t.RGart5_Txt) w = 1.2 * w;
    }
    a.dtc_Winter = w;
    return a;
}

}  // namespace simulation
