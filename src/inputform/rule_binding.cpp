// The configuration rules bound to the events of the input form's controls: a pick, a click, a change or a key
// runs its rule on the plant, which the form then shows. A box whose Enter runs a rule also has it run when a
// command starts; the checks of the boxes at Enter and the lists of entries follow the field table
// (typed_values.cpp).
#include "plant/field_table.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "projektdaten.h"
#include "refrigerant/fluid.h"
#include "rules/co2_rules.h"
#include "rules/compressor_rules.h"
#include "rules/condenser_rules.h"
#include "rules/energy_data_file.h"
#include "rules/fan_power_rules.h"
#include "rules/pick_rules.h"
#include "rules/plant_type_rules.h"
#include "rules/temperature_rules.h"

namespace inputform {

namespace {

constexpr double kErgebnishoehe = 4500;  // twips: the results panel's height after a plant type's pick

}  // namespace

void Projektdaten::Anlagentyp_waehlen() {
    RechPN2.SetHeight(kErgebnishoehe);
    Regel([this](plant::Anlage& a) { rules::Rechart_combo_Click(a, *this); });
    if (const auto kennzahl = rules::Kennzahl_des_Typs(Anlage)) Rechnung.Eff_Kennzahl = *kennzahl;
}

void Projektdaten::Regeln_binden() {
    // A rule of the plant alone, one that asks the form for the design point, one on a key.
    const auto mit = [this](void (*regel)(plant::Anlage&)) { return [this, regel] { Regel(regel); }; };
    const auto mit_Host = [this](void (*regel)(plant::Anlage&, rules::RuleHost&)) {
        return [this, regel] { Regel([&](plant::Anlage& a) { regel(a, *this); }); };
    };
    const auto Taste = [this](void (*regel)(plant::Anlage&, int)) {
        return [this, regel](int& KeyAscii) { Regel([&](plant::Anlage& a) { regel(a, KeyAscii); }); };
    };
    const auto Taste_mit_Host = [this](void (*regel)(plant::Anlage&, int, rules::RuleHost&)) {
        return [this, regel](int& KeyAscii) { Regel([&](plant::Anlage& a) { regel(a, KeyAscii, *this); }); };
    };

    // Plant type.
    Rechart_combo.Click = [this] {
        if (!zeigt_) Anlagentyp_waehlen();
    };

    // Evaporator.
    Dir_opt.Click = Indir_opt.Click = mit(rules::Dir_Indir_opt_Click);
    DT_v_combo.Click = mit(rules::DT_v_combo_Click);
    DT_v_combo.Change = mit_Host(rules::DT_v_combo_Change);
    Enter_Regel(t_nutz, Taste(rules::t_nutz_KeyPress));
    Enter_Regel(t0, Taste(rules::t0_KeyPress));
    Tempbereich.Click = mit_Host(rules::Tempbereich_Click);
    AnwendBereich.Click = mit_Host(rules::AnwendBereich_Click);
    vdsize.Click = mit_Host(rules::vdsize_Click);

    // Compressor.
    Leitungsdimension.Click = Leitungsdimension.Change = mit(rules::Leitungsdimension_Change);
    RGart.Click = mit_Host(rules::RGart_Click);
    RGart.Change = mit(rules::RGart_Change);
    verdichter_typ.Click = mit(rules::verdichter_typ_Click);
    ECO_OPT.Click = mit_Host(rules::ECO_OPT_Click);
    ECO_OPT_l.Click = mit_Host(rules::ECO_OPT_l_Click);
    Combo1.Click = mit_Host(rules::Combo1_Click);

    // Condenser.
    Vfl_typ.Click = mit_Host(rules::Vfl_typ_Click);
    VFlsize.Click = mit_Host(rules::VFlsize_Click);
    dtVerfl.Click = mit_Host(rules::dtVerfl_Click);
    Enter_Regel(dtVerfl, Taste_mit_Host(rules::dtVerfl_KeyPress));
    t_K_wasser.Click = mit_Host(rules::t_K_wasser_Click);
    Enter_Regel(t_K_wasser, Taste_mit_Host(rules::t_K_wasser_KeyPress));
    tambient.Click = mit(rules::tambient_Click);
    tambient.KeyUp = [this](int&, int) { Regel(rules::tambient_KeyUp); };
    Enter_Regel(tambient, Taste_mit_Host(rules::tambient_KeyPress));
    Enter_Regel(Tc, Taste_mit_Host(rules::Tc_KeyPress));
    AmbientT.Click = mit_Host(rules::AmbientT_Click);
    VERFL_Eff_combo.Click = mit_Host(rules::VERFL_Eff_combo_Click);

    // The refrigerant: the list's tool tip names the refrigerant accepted and its global warming potential.
    KaelteM.Click = [this] {
        bool angenommen = false;
        Regel([&](plant::Anlage& a) { angenommen = rules::PickRefrigerant(a, *this); });
        if (angenommen)
            KaelteM.SetToolTipText(Anlage.KaelteM_Name + "/ GWP =" +
                                   rt::Str(refrigerant::Fluid_von(Anlage.KaelteM_Name)->GWP));
    };
    Enter_Regel(P_gasK, Taste(rules::P_gasK_KeyPress));
    Druck_butt.Click = [this] {
        if (Getipptes_zur_Rechnung()) Regel(rules::Druck_butt_Click);
    };
    ParaL_Check.Click = mit_Host(rules::ParaL_Check_Click);

    // Fan powers.
    Enter_Regel(Lueftcap, Taste_mit_Host(rules::Lueftcap_KeyPress));
    Enter_Regel(LueftcapVerDa, Taste_mit_Host(rules::LueftcapVerDa_KeyPress));
    VERDA_Eff_combo.Click = mit_Host(rules::VERDA_Eff_combo_Click);

    // Energy data.
    Enter_Regel(EnergKost, Taste_mit_Host(rules::EnergKost_KeyPress));
    Enter_Regel(Spezco2emission, Taste_mit_Host(rules::Spezco2emission_KeyPress));

    Zeilen_binden();
}

}  // namespace inputform
