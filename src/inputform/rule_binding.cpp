// The configuration rules bound to the events of the input form's controls: a pick, a click, a change or a key
// runs its rule on the plant, which the form then shows. A box whose Enter runs a rule also has it run when a
// command starts; the checks of the boxes at Enter and the lists of entries follow the field table
// (typed_values.cpp).
#include "plant/field_table.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/keys.h"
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

bool Projektdaten::Wie_gezeigt(const ui::Control& box, const std::string& text, int KeyAscii) const {
    const auto gezeigt = genommen_.find(&box);
    if (KeyAscii != ui::vbKeyReturn || gezeigt == genommen_.end()) return false;
    const std::string getippt = rt::Trim(text), vorher = rt::Trim(gezeigt->second);
    const std::optional<double> wert = rt::TypedNumber(getippt);
    return getippt == vorher || (wert && wert == rt::TypedNumber(vorher));
}

void Projektdaten::Weitere_Boxen_sagen(const plant::Anlage& vorher) {
    if (const std::optional<std::string> meldung = rules::OtherBoxesChanged(vorher, Anlage))
        rt::MsgBox(*meldung, rt::vbOKOnly + rt::vbInformation);
}

void Projektdaten::Regeln_binden() {
    // A rule of the plant alone, one that asks the form for the design point.
    const auto mit = [this](void (*regel)(plant::Anlage&)) { return [this, regel] { Regel(regel); }; };
    const auto mit_Host = [this](void (*regel)(plant::Anlage&, rules::RuleHost&)) {
        return [this, regel] { Regel([&](plant::Anlage& a) { regel(a, *this); }); };
    };
    // The condenser's rules of a room or flow temperature, on a pick or a key: what they change besides the
    // condensing temperature (the ambient temperature, the winter control) is said once, after the form shows it.
    const auto gesagt = [this](auto regel) {
        return [this, regel](auto&... taste) {
            if (zeigt_) return;
            const plant::Anlage vorher = Anlage_lesen();
            regel(taste...);
            Weitere_Boxen_sagen(vorher);
        };
    };
    // A pick whose rule sets the condenser's presets again besides its own purpose (the compressor control) says what
    // it changed there.
    const auto Vorgaben_gesagt = [this](plant::Ort gewaehlt, void (*regel)(plant::Anlage&, rules::RuleHost&)) {
        return [this, gewaehlt, regel] {
            if (zeigt_) return;
            const plant::Anlage vorher = Anlage_lesen();
            Regel([&](plant::Anlage& a) { regel(a, *this); });
            if (const std::optional<std::string> meldung = rules::CondenserPresetsChanged(vorher, Anlage, gewaehlt))
                rt::MsgBox(*meldung, rt::vbOKOnly + rt::vbInformation);
        };
    };
    // A rule on the keys of a number box, which a command also runs as Enter when it takes a value typed there.
    // Enter with the value the box held before the typing runs none, so that retyping what a box shows changes no
    // other box. With `sagen`, what it changes besides is said (gesagt).
    const auto Taste = [this, gesagt](auto& box, std::function<void(plant::Anlage&, int)> regel, bool sagen = false) {
        const auto taste = [this, &box, regel](int& KeyAscii) {
            const bool wie_gezeigt = Wie_gezeigt(box, box.Text(), KeyAscii);
            Regel([&](plant::Anlage& a) {
                if (!wie_gezeigt) regel(a, KeyAscii);
            });
            if (KeyAscii == ui::vbKeyReturn) genommen_[&box] = box.Text();
        };
        if (sagen)
            Enter_Regel(box, gesagt(taste));
        else
            Enter_Regel(box, taste);
    };
    // A key's rule that asks the form for the design point.
    const auto mit_Host_Taste = [this](void (*regel)(plant::Anlage&, int, rules::RuleHost&)) {
        return [this, regel](plant::Anlage& a, int KeyAscii) { regel(a, KeyAscii, *this); };
    };

    // Plant type.
    Rechart_combo.Click = [this] {
        if (!zeigt_) Anlagentyp_waehlen();
    };

    // Evaporator.
    Dir_opt.Click = Indir_opt.Click = mit(rules::Dir_Indir_opt_Click);
    DT_v_combo.Click = mit(rules::DT_v_combo_Click);
    DT_v_combo.Change = mit_Host(rules::DT_v_combo_Change);
    Taste(t_nutz, rules::t_nutz_KeyPress);
    Taste(t0, rules::t0_KeyPress);
    Tempbereich.Click = mit_Host(rules::Tempbereich_Click);
    AnwendBereich.Click = mit_Host(rules::AnwendBereich_Click);
    vdsize.Click = mit_Host(rules::vdsize_Click);

    // Compressor.
    Leitungsdimension.Click = Leitungsdimension.Change = mit(rules::Leitungsdimension_Change);
    RGart.Click = Vorgaben_gesagt(&plant::Anlage::RGart, rules::RGart_Click);
    RGart.Change = mit(rules::RGart_Change);
    verdichter_typ.Click = mit(rules::verdichter_typ_Click);
    ECO_OPT.Click = mit_Host(rules::ECO_OPT_Click);
    ECO_OPT_l.Click = mit_Host(rules::ECO_OPT_l_Click);
    Combo1.Click = mit_Host(rules::Combo1_Click);

    // Condenser.
    Vfl_typ.Click = mit_Host(rules::Vfl_typ_Click);
    VFlsize.Click = mit_Host(rules::VFlsize_Click);
    dtVerfl.Click = mit_Host(rules::dtVerfl_Click);
    Taste(dtVerfl, mit_Host_Taste(rules::dtVerfl_KeyPress));
    t_K_wasser.Click = gesagt(mit_Host(rules::t_K_wasser_Click));
    Taste(t_K_wasser, mit_Host_Taste(rules::t_K_wasser_KeyPress), true);
    tambient.Click = mit(rules::tambient_Click);
    tambient.KeyUp = [this](int&, int) { Regel(rules::tambient_KeyUp); };
    Taste(tambient, mit_Host_Taste(rules::tambient_KeyPress), true);
    Taste(Tc, mit_Host_Taste(rules::Tc_KeyPress));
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
    Taste(P_gasK, rules::P_gasK_KeyPress);
    Druck_butt.Click = [this] {
        if (Getipptes_zur_Rechnung()) Regel(rules::Druck_butt_Click);
    };
    ParaL_Check.Click = mit_Host(rules::ParaL_Check_Click);

    // Fan powers.
    Taste(Lueftcap, mit_Host_Taste(rules::Lueftcap_KeyPress));
    Taste(LueftcapVerDa, mit_Host_Taste(rules::LueftcapVerDa_KeyPress));
    VERDA_Eff_combo.Click = mit_Host(rules::VERDA_Eff_combo_Click);

    // Energy data.
    Taste(EnergKost, mit_Host_Taste(rules::EnergKost_KeyPress));
    Taste(Spezco2emission, mit_Host_Taste(rules::Spezco2emission_KeyPress));

    Zeilen_binden();
}

}  // namespace inputform
