#include "rule_events.h"

#include "co2_rules.h"
#include "compressor_rules.h"
#include "condenser_rules.h"
#include "energy_data_file.h"
#include "fan_power_rules.h"
#include "plant_type_rules.h"
#include "temperature_rules.h"

namespace rules {

namespace {

using Form = plantform::Projektdaten;

// A rule on a control's Click or Change: it runs for a change by the user or by another rule, not while the form
// shows a plant.
template <class Rule>
void OnClick(Form& f, ui::Control& c, Rule rule) {
    c.Click = [&f, rule] {
        if (!f.Zeigt_Anlage()) rule(f);
    };
}

template <class Box, class Rule>
void OnChange(Form& f, Box& box, Rule rule) {
    box.Change = [&f, rule] {
        if (!f.Zeigt_Anlage()) rule(f);
    };
}

// A rule on the keys of a number box, Enter above all; a value typed there also counts when a command starts.
template <class Box, class Rule>
void OnKeyPress(Form& f, Box& box, Rule rule) {
    f.Enter_Regel(box, [&f, rule](int& KeyAscii) { rule(f, KeyAscii); });
}

}  // namespace

void Regeln_binden(Form& f) {
    // The refrigerant first: the rules of the other boxes depend on it.
    f.Enter_Regel(f.KaelteM, [&f](int& KeyAscii) { KaelteM_KeyPress(f, KeyAscii); }, false);

    // Plant type.
    OnClick(f, f.Rechart_combo, Rechart_combo_Click);

    // Evaporator.
    OnClick(f, f.Dir_opt, Dir_Indir_opt_Click);
    OnClick(f, f.Indir_opt, Dir_Indir_opt_Click);
    OnClick(f, f.DT_v_combo, DT_v_combo_Click);
    OnChange(f, f.DT_v_combo, DT_v_combo_Change);
    OnKeyPress(f, f.t_nutz, t_nutz_KeyPress);
    OnKeyPress(f, f.t0, t0_KeyPress);
    OnClick(f, f.Tempbereich, Tempbereich_Click);
    OnClick(f, f.AnwendBereich, AnwendBereich_Click);
    OnClick(f, f.vdsize, vdsize_Click);

    // Compressor.
    OnClick(f, f.Leitungsdimension, Leitungsdimension_Change);
    OnChange(f, f.Leitungsdimension, Leitungsdimension_Change);
    OnClick(f, f.RGart, RGart_Click);
    OnChange(f, f.RGart, RGart_Change);
    OnClick(f, f.verdichter_typ, verdichter_typ_Click);
    OnClick(f, f.ECO_OPT_l, ECO_OPT_l_Click);
    OnClick(f, f.Combo1, Combo1_Click);

    // Condenser.
    OnClick(f, f.Vfl_typ, Vfl_typ_Click);
    OnClick(f, f.VFlsize, VFlsize_Click);
    OnClick(f, f.dtVerfl, dtVerfl_Click);
    OnKeyPress(f, f.dtVerfl, dtVerfl_KeyPress);
    OnClick(f, f.t_K_wasser, t_K_wasser_Click);
    OnKeyPress(f, f.t_K_wasser, t_K_wasser_KeyPress);
    OnClick(f, f.tambient, tambient_Click);
    f.tambient.KeyUp = [&f](int&, int) { tambient_KeyUp(f); };
    OnKeyPress(f, f.tambient, tambient_KeyPress);
    OnKeyPress(f, f.Tc, Tc_KeyPress);
    OnClick(f, f.AmbientT, AmbientT_Click);
    OnClick(f, f.VERFL_Eff_combo, VERFL_Eff_combo_Click);

    // Transcritical CO2.
    OnClick(f, f.KaelteM, KaelteM_Click);
    OnKeyPress(f, f.P_gasK, P_gasK_KeyPress);
    OnClick(f, f.Druck_butt, Druck_butt_Click);

    // Fan powers.
    OnKeyPress(f, f.Lueftcap, Lueftcap_KeyPress);
    OnKeyPress(f, f.LueftcapVerDa, LueftcapVerDa_KeyPress);
    OnClick(f, f.VERDA_Eff_combo, VERDA_Eff_combo_Click);

    // Energy data.
    OnKeyPress(f, f.EnergKost, EnergKost_KeyPress);
    OnKeyPress(f, f.Spezco2emission, Spezco2emission_KeyPress);
}

}  // namespace rules
