#include "plant_start.h"

#include <optional>
#include <string>

#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/runtime/text_functions.h"
#include "project_files.h"
#include "project_state.h"
#include "rules/co2_rules.h"
#include "rules/compressor_rules.h"
#include "rules/energy_data_file.h"
#include "rules/temperature_rules.h"
#include "shell/language_texts.h"
#include "simulation/year_inputs.h"

namespace project {

using plant::Anlage;
using plant::Wahl;

namespace {

// The temperature range, the evaporator temperature difference, the evaporating and the use temperature that the
// record holds, put back after the start's rules set the range defaults; the difference's own rule runs when it
// changes. A use temperature missing from an older record follows from the evaporating temperature as the record
// holds it.
void Temperaturen_aus_Satz(Anlage& a, const Anlagen_Daten& satz, rules::RuleHost& host) {
    const auto gelesen = [&](plant::Ort ort) { return Item_gelesen(satz, plant::Feld_von(ort).item); };
    if (!gelesen(&Anlage::t0)) return;
    const Anlage gespeichert = Anlage_aus_Satz(a, satz);
    if (gelesen(&Anlage::Tempbereich)) a.Tempbereich = gespeichert.Tempbereich;
    if (gelesen(&Anlage::DT_v_combo)) rules::SetEvaporatorDifference(a, gespeichert.DT_v_combo.text, host);
    a.t0 = gespeichert.t0;
    a.t_nutz = gespeichert.t_nutz;
    // The defrost options that the use temperature allows follow the temperatures put back.
    rules::DefrostOptions(a, a.t_nutz.Zahl(), a.DT_v_combo.Zahl());
}

// The item of a number field that the record holds; none where it ends before it.
std::optional<std::string> Item_oder_nichts(const Anlagen_Daten& satz, plant::Zahlfeld Anlage::*feld) {
    const int n = plant::Feld_von(feld).item;
    if (!Item_gelesen(satz, n)) return std::nullopt;
    return Item(satz, n);
}

}  // namespace

void Listen_einrichten(Anlage& a) {
    const shell::Caption_Texte& t = shell::texte;
    if (rt::Trim(plant::Text(a, &Anlage::Rechart_combo)).empty())
        a.Rechart_combo = Wahl::Eintrag(plant::Anlagentyp::Rechart2);
    a.Tempbereich_Liste = plant::Angebot(plant::Liste::Temperaturbereich);
    a.Tempbereich = Wahl::Eintrag(plant::Temperaturbereich::Tempb_m6);
    a.Vfl_typ_Gaskuehler = plant::Gaskuehlerwort(t);
}

Anlagen_Daten Arbeitsstand_laden(Anlage& a, rules::RuleHost& host) {
    int nr = 0;
    const Anlagen_Daten satz = Proj_lesen(a, Autosave_Datei, nr, 0).value_or(Anlagen_Daten{});
    rules::Anwend_Anpass(a, 2, host);
    if (a.Tc.text.empty() && a.dtVerfl.text.empty()) rules::CO2_Anpass(a, 1);
    rules::energk_lesen(a, host.Energie);
    rules::energk_vom_Arbeitsstand(a, host.Energie, Item_oder_nichts(satz, &Anlage::EnergKost),
                                   Item_oder_nichts(satz, &Anlage::Spezco2emission));
    Listen_einrichten(a);
    rules::CO2_Anpass(a, 1);
    rules::Verd_Typ_Anpass(a);
    Temperaturen_aus_Satz(a, satz, host);
    return satz;
}

}  // namespace project
