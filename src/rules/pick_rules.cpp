#include "pick_rules.h"

#include <optional>
#include <variant>

#include "co2_rules.h"
#include "condenser_rules.h"
#include "condenser_types.h"
#include "fan_power_rules.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "plant_type_rules.h"
#include "platform/runtime/str.h"
#include "simulation/input_check.h"
#include "temperature_rules.h"

namespace rules {

using plant::Anlage;

namespace {

// The presets are worked out on copies of the plant: nothing is asked, nothing calculated, the evaporator fans left.
struct PresetHost : RuleHost {
    PresetHost() { Anpass_Sperre = 1; }
    void Auslegung_pruefen(Anlage&) override {}
    std::optional<double> Auslegungs_COP(Anlage&) override { return std::nullopt; }
};

// What the plant's type, temperature range and condenser preset for its refrigerant.
Anlage RefrigerantPresets(Anlage a) {
    PresetHost host;
    const Vfl_Nr typ = Vfl_typ_Nr(a.Vfl_typ);
    if (a.Verfluessiger_vom_Kaskadentyp)
        CascadeTypeCondenser(a, host);
    else if (typ != kBooster && typ != kCascade)
        CondenserPresets(a, host);
    Tempbereich_Anpass(a, host);
    TypeOperatingPoint(a);
    CO2_Anpass(a, 1);
    return a;
}

// A member that still holds the old preset takes the new one.
template <class Wert>
void Follow(Anlage& a, const Anlage& alt, const Anlage& neu, Wert Anlage::*m) {
    if (a.*m == alt.*m && !(alt.*m == neu.*m)) a.*m = neu.*m;
}
void Follow(Anlage&, const Anlage&, const Anlage&, std::monostate) {}

void FollowPresets(Anlage& a, const Anlage& alt, const Anlage& neu) {
    for (const plant::Feld& feld : plant::Felder())
        std::visit([&](auto m) { Follow(a, alt, neu, m); }, feld.ort);
    // What the form shows beside the values as the presets leave it.
    for (bool Anlage::*m : {&Anlage::t_K_wasser_Kaskade, &Anlage::t_K_wasser_sichtbar,
                            &Anlage::t_K_wasser_Verfluessigung, &Anlage::tambient_frei, &Anlage::Umluft_Abt_frei,
                            &Anlage::ELABTau_frei})
        Follow(a, alt, neu, m);
    Follow(a, alt, neu, &Anlage::Betriebspunkte_von);
    Follow(a, alt, neu, &Anlage::Verfluessiger_vom_Kaskadentyp);
    Follow(a, alt, neu, &Anlage::vor_CO2_Vorgabe);
}

}  // namespace

void FinishPick(Anlage& a, RuleHost& host) {
    Eff_class(a, 1, host);
    if (!simulation::Gilt_fuer(a, plant::Gilt::Kuehlwasser)) host.Auslegung_pruefen(a);
}

bool PickRefrigerant(Anlage& a, RuleHost& host) {
    const Anlage vorher = a;
    if (!KaelteM_Click(a)) return false;
    const Anlage alt = RefrigerantPresets(vorher);
    const Anlage neu = RefrigerantPresets(a);
    FollowPresets(a, alt, neu);
    // Where the evaporating temperature or the evaporator difference took a new preset, the use temperature follows
    // the two as an Enter in t0 makes it follow, so that the three still belong together.
    if (!(a.t0 == vorher.t0) || !(a.DT_v_combo == vorher.DT_v_combo))
        UseFromEvaporating(a, [](double x) { return rt::CStr(x); });
    CO2_Anpass(a, 1);
    FinishPick(a, host);
    return true;
}

}  // namespace rules
