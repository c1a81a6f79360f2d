#include "lowest_condensing_pressure.h"

#include "platform/runtime/empty.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/refrigerant_name.h"
#include "refrigerant/refrigerant_state.h"
#include "shell/language_texts.h"
#include "simulation_state.h"
#include "table_lookups.h"

namespace simulation {

using refrigerant::KM;
using refrigerant::KM_ist_CO2;
using refrigerant::Satt_Zeile;
using shell::Caption_Texte;
using shell::texte;

namespace {

// True for the expansion kinds that need only the smaller valve difference.
bool SmallValveDifference(const std::string& kind) {
    const Caption_Texte& t = texte;
    return kind == t.Verdampf2_Txt || kind == t.Verdampf4_Txt || kind == "Teilüberflutete Verdampfung";
}

// The compressor's rule: its least pressure (pB) and its least condensing temperature (tmin), by type.
void CompressorLimits(const std::string& type, double p0, bool with_minimum, double& pB, rt::Var& tmin) {
    const Caption_Texte& t = texte;
    double lift = 0, minimum = 0;
    if (type == "Rollkolben") lift = 4.4, minimum = 20;
    else if (type == "Scroll") lift = 4.6, minimum = 20;
    else if (type == t.VerdTyp2_Txt) lift = 4, minimum = 25;
    else if (type == "Turbo") lift = 4, minimum = 15;
    else return;  // the first type and any other keep the pressure ratio
    pB = p0 + lift;
    if (with_minimum) tmin = minimum;
}

}  // namespace

bool LowestCondensingPressure(std::int16_t modus, double t0, const std::array<double, 4>& TalvOpt,
                              const PlantInputs& form, PointResults& ergebnis) {
    const Caption_Texte& t = texte;
    const auto [dp_ExpV1, dp_ExpV2, dp_Verdampfer, dp_Verfluessiger] = TalvOpt;
    const double p0 = KM.Satt_t0.p0;
    const bool co2 = KM_ist_CO2(KM.KaelteM_Name);
    double k = 2.08;
    if (co2) k = t0 < -20 ? 1.81 : 1.86;
    const double dp_Ventil = SmallValveDifference(form.Combo1) ? dp_ExpV2 : dp_ExpV1;
    const double pA = p0 + dp_Ventil + dp_Verdampfer + dp_Verfluessiger;
    double pB = p0 * k;

    // Cascade and booster plants set no least condensing temperature by their compressor type.
    const std::string plant_type = rt::Trim(form.Rechart_combo);
    const bool with_minimum = plant_type != t.Rechart4_Txt && plant_type != t.Rechart6_Txt;
    rt::Var tmin;
    if (with_minimum) tmin = 10;
    CompressorLimits(rt::Trim(form.verdichter_typ), p0, with_minimum, pB, tmin);
    if (t0 < -20) tmin = -12;

    double& pc_min = KM.Kreis_Zustand.pc_min;
    pc_min = pA < pB ? pB : pA;
    if (KM.CO2_Transkrit == 1 && pc_min < 40) pc_min = 40;

    double r = 0, T = 0;
    if (!SaturationTemperature(pc_min, 1, r, T)) return false;
    const Satt_Zeile& unten = KM.Satt_unten;
    if (unten.t_K != unten.pDa) {  // a blend with glide: the mean of the dew and the bubble temperature
        double T_Tau = 0, T_Siede = 0;
        SaturationTemperature(pc_min, 2, r, T_Tau);
        SaturationTemperature(pc_min, 1, r, T_Siede);
        T = (T_Siede + T_Tau) / 2;
    }

    if (modus > 0) {
        if (tmin > T) T = tmin;
        ergebnis.WinterRGart = rt::Str(rt::Int(0.5 + T)) + " °C";
    }
    sim.tcWinter_min = T + 0.5;
    return true;
}

}  // namespace simulation
