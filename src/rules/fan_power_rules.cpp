#include "fan_power_rules.h"

#include "fan_classes.h"
#include "field_values.h"
#include "plantform/plant_calculation.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/ui/keys.h"

namespace rules {

namespace {

// The class in the list as a place in kFanClasses; a text that is none of them becomes "B".
std::size_t ListedClass(ui::ComboBox& liste) {
    const std::optional<std::size_t> klasse = ClassIndex(liste.Text());
    if (!klasse) liste.SetText(kFanClasses[kClassB]);
    return klasse.value_or(kClassB);
}

}  // namespace

void Eff_class(plantform::Projektdaten& f, std::int16_t art) {
    plantform::RefreshDesignPoint(f);
    const double COP = f.Rechnung.Punkt.EER_Punkt;
    const double Q0 = rt::NumberOf(f.Q0.Text());
    const auto verfluessiger = [&] { return CondenserReference(Q0, COP, rt::NumberOf(f.dtVerfl.Text())); };
    const auto verdampfer = [&] {
        return EvaporatorReference(Q0, rt::NumberOf(f.Lamm_AB_combo.Text()), rt::NumberOf(f.DT_v_combo.Text()));
    };
    switch (art) {
    case 1: {
        const double R = kCondenserRatios[ListedClass(f.VERFL_Eff_combo)];
        f.Lueftcap.SetText(rt::Str(FanPower(verfluessiger(), R)));
        break;
    }
    case 2: {
        const double R = kEvaporatorRatios[ListedClass(f.VERDA_Eff_combo)];
        if (f.Anpass_Sperre != 0) break;
        f.LueftcapVerDa.SetText(rt::Str(FanPower(verdampfer(), R)));
        break;
    }
    case 11:
        f.VERFL_Eff_combo.SetText(ClassOfPower(verfluessiger(), kCondenserRatios, rt::NumberOf(f.Lueftcap.Text())));
        break;
    case 22:
        f.VERDA_Eff_combo.SetText(ClassOfPower(verdampfer(), kEvaporatorRatios, rt::NumberOf(f.LueftcapVerDa.Text())));
        break;
    default: break;
    }
}

void Lueftcap_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) Eff_class(f, 11);
}

void LueftcapVerDa_KeyPress(plantform::Projektdaten& f, int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) Eff_class(f, 22);
}

void VERDA_Eff_combo_Click(plantform::Projektdaten& f) { Eff_class(f, 2); }

}  // namespace rules
