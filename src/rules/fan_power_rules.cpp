#include "fan_power_rules.h"

#include <initializer_list>
#include <optional>

#include "fan_classes.h"
#include "platform/runtime/str.h"
#include "simulation/input_check.h"

namespace rules {

using plant::Anlage;

namespace {

constexpr int kEnter = 13;

// The class as a place in kFanClasses; a text that is none of them becomes "B".
std::size_t ListedClass(std::string& klasse) {
    const std::optional<std::size_t> platz = ClassIndex(klasse);
    if (!platz) klasse = std::string(kFanClasses[kClassB]);
    return platz.value_or(kClassB);
}

// Whether the boxes a power is formed from hold what their rows take: from a text refused there (a fin spacing of
// "abc" or 500 mm) no power is formed, and the power box keeps what it shows until a command names the box.
bool Genommen(const Anlage& a, std::initializer_list<plant::Ort> boxen) {
    for (const plant::Ort& box : boxen)
        if (!simulation::Bereich_pruefen(a, box).empty()) return false;
    return true;
}

}  // namespace

void Eff_class(Anlage& a, std::int16_t art, RuleHost& host) {
    // Without a design point (a plant that cannot be calculated yet) the condenser's power and class stay as they
    // are: they follow the plant once it can be calculated.
    const std::optional<double> COP = host.Auslegungs_COP(a);
    const double Q0 = a.Q0.Zahl();
    const auto verfluessiger = [&] { return CondenserReference(Q0, *COP, a.dtVerfl.Zahl()); };
    const auto verdampfer = [&] { return EvaporatorReference(Q0, a.Lamm_AB_combo.Zahl(), a.DT_v_combo.Zahl()); };
    switch (art) {
    case 1: {
        const double R = kCondenserRatios[ListedClass(a.VERFL_Eff_combo)];
        if (COP && Genommen(a, {&Anlage::Q0, &Anlage::dtVerfl})) a.Lueftcap.text = rt::Str(FanPower(verfluessiger(), R));
        break;
    }
    case 2: {
        const double R = kEvaporatorRatios[ListedClass(a.VERDA_Eff_combo)];
        if (host.Anpass_Sperre != 0 || !Genommen(a, {&Anlage::Q0, &Anlage::Lamm_AB_combo, &Anlage::DT_v_combo})) break;
        a.LueftcapVerDa.text = rt::Str(FanPower(verdampfer(), R));
        break;
    }
    case 11:
        if (COP) a.VERFL_Eff_combo = ClassOfPower(verfluessiger(), kCondenserRatios, a.Lueftcap.Zahl());
        break;
    case 22: a.VERDA_Eff_combo = ClassOfPower(verdampfer(), kEvaporatorRatios, a.LueftcapVerDa.Zahl()); break;
    default: break;
    }
}

void Lueftcap_KeyPress(Anlage& a, int KeyAscii, RuleHost& host) {
    if (KeyAscii == kEnter) Eff_class(a, 11, host);
}

void LueftcapVerDa_KeyPress(Anlage& a, int KeyAscii, RuleHost& host) {
    if (KeyAscii == kEnter) Eff_class(a, 22, host);
}

void VERDA_Eff_combo_Click(Anlage& a, RuleHost& host) { Eff_class(a, 2, host); }

}  // namespace rules
