#include "cooled_stage_check.h"

#include <cmath>

#include "condenser_kind.h"
#include "lowest_condensing_pressure.h"
#include "plant/plant_lists.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/fluid.h"
#include "shell/design_defaults.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"

namespace simulation {

using shell::Deutsch_oder_Englisch;

namespace {

// How far the condenser's condensing temperature lies above its cooling water or upper stage at the design point,
// K, as the year forms it: the water-cooled condenser's half its difference, the cascade's its difference; the
// booster condenses at the upper stage's temperature.
double Ueber_dem_Kuehlwasser(const plant::Anlage& a) {
    switch (Verfluessigerart_von(a.Vfl_typ)) {
    case Verfluessigerart::W: return a.dtVerfl_Wert / 2;
    case Verfluessigerart::KI: return a.dtVerfl_Wert;
    default: return 0;
    }
}

// The lowest whole degree of the cooling water or upper stage at which the condenser condenses no more than 1 K
// below tc_min.
double Niedrigstes_Kuehlwasser(const plant::Anlage& a, double tc_min) {
    return std::ceil(tc_min - 1 - Ueber_dem_Kuehlwasser(a));
}

constexpr double kKelvin = 273.15;

// The lowest condensing temperature of the design point with an expansion valve of the smaller pressure
// difference, as the calculation start forms it; nothing where the table gives none.
std::optional<double> Mit_kleinerer_Ventildifferenz(const plant::Anlage& a, refrigerant::Kreislauf kreis) {
    const double t0 = kreis.Kreis_Zustand.t0_K - kKelvin;
    plant::Anlage elektronisch = a;
    elektronisch.Combo1 = plant::Wahl::Eintrag(plant::Expansion::Verdampf2);
    const std::shared_ptr<const refrigerant::Fluid> fluid = refrigerant::Fluid_von(a.KaelteM_Name);
    const double pc_min = Niedrigster_Verfluessigungsdruck(*fluid, kreis.Satt_t0.p0, t0,
                                                           shell::Auslegungsvorgaben_lesen().TalvOpt, elektronisch,
                                                           kreis.CO2_Transkrit == 1)
                              .pc_min;
    const std::optional<double> T = Verfluessigung_bei(*fluid, kreis, pc_min);
    if (!T) return std::nullopt;
    return *T + 0.5;
}

}  // namespace

std::optional<std::string> Stufe_zu_kalt(const plant::Anlage& a, double tcWinter_min,
                                         const refrigerant::Kreislauf& kreis) {
    const double tc = a.t_K_wasser.Zahl() + Ueber_dem_Kuehlwasser(a);
    if (tc + 1 >= tcWinter_min) return std::nullopt;
    const shell::Caption_Texte& t = shell::texte;
    // The box by its caption, and what it holds beside the condensing temperature's own box.
    const std::string box = t.Temperatur_Cap + " " +
                            (a.t_K_wasser_Verfluessigung
                                 ? t.Verfluessigung_Cap + Deutsch_oder_Englisch(" (obere Stufe)", " (upper stage)")
                                 : t.Vorlauf_Cap + Deutsch_oder_Englisch(" (Kühlwasser)", " (cooling water)"));
    const std::string mindestens = rt::CStr(rt::Int(tcWinter_min)) + " °C";
    const std::string wert = rt::CStr(Niedrigstes_Kuehlwasser(a, tcWinter_min)) + " °C";
    std::string ventil;
    const std::optional<double> elektronisch = Mit_kleinerer_Ventildifferenz(a, kreis);
    if (elektronisch && Niedrigstes_Kuehlwasser(a, *elektronisch) < Niedrigstes_Kuehlwasser(a, tcWinter_min))
        ventil = Deutsch_oder_Englisch(" (mit dem Expansionsventil \"", " (with the expansion valve \"") +
                 t.Verdampf2_Txt + "\": " + rt::CStr(Niedrigstes_Kuehlwasser(a, *elektronisch)) + " °C)";
    const std::string zitat = box + ": \"" + rt::Trim(a.t_K_wasser.text) + "\"";
    const std::string verfluessigt = rt::CStr(tc) + " °C";
    return Deutsch_oder_Englisch(
        "Verdichter ausserhalb der Einsatzgrenzen oder Druckdifferenz zu gering!\r\n" + zitat +
            ": damit verflüssigt der Kältekreis bei " + verfluessigt +
            ", Expansionsventil und Verdichter brauchen aber mindestens " + mindestens + ". Bitte " + box + " auf " +
            wert + " oder höher setzen" + ventil + ".",
        "Compressor outside its operating limits or pressure difference too small!\r\n" + zitat +
            ": the circuit condenses at " + verfluessigt +
            ", but the expansion valve and the compressor need at least " + mindestens + ". Please set " + box +
            " to " + wert + " or higher" + ventil + ".");
}

}  // namespace simulation
