// The input form's start: its load brings back the working state of the last run, its activation sets the tab
// captions.
#include "plant/field_table.h"
#include "platform/runtime/msgbox.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "projektdaten.h"
#include "project/forms/project_files.h"
#include "project/project_state.h"
#include "refrigerant/catalogue_list.h"
#include "refrigerant/refrigerant_state.h"
#include "rules/co2_rules.h"
#include "rules/compressor_rules.h"
#include "rules/energy_data_file.h"
#include "rules/heating_comparison.h"
#include "rules/temperature_rules.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "simulation/result_grid.h"

namespace plantform {

using shell::prog;

void Projektdaten::Form_Load() {
    SetTop(ui::Screen::WorkTop() + 1);
    SetHeight(0.97 * ui::Screen::WorkHeight());
    prog.Prog_Mode = "SIM_PRO";
    SetMousePointer(ui::vbHourglass);
    if (prog.Sub_Form_shown == 0 && !Einrichten()) {
        // The window is not shown; the start form goes on with its own load.
        SetMousePointer(ui::vbDefault);
        Unload();
        return;
    }
    geladen_ = true;
    SetMousePointer(ui::vbDefault);
}

bool Projektdaten::Einrichten() {
    Anpass_Sperre = 1;
    rt::Prog_Titel = "Dovo Wendrasol";
    DT_Lamellen_Listen_fuellen();
    int nr = 0;
    const project::Anlagen_Daten satz = project::Proj_lesen(*this, project::Autosave_Datei, nr, 0);
    rules::Anwend_Anpass(*this, 2);
    dp_Faktor = 1;
    if (Tc.Text().empty() && dtVerfl.Text().empty()) rules::CO2_Anpass(*this, 1);
    rules::energk_lesen(*this);
    Sprache_Anpass();
    rules::CO2_Anpass(*this, 1);
    rules::Verd_Typ_Anpass(*this);
    refrigerant::Katalog_Liste(refrigerant::KM.KaelteM_Name);
    // The range defaults that the rules above applied give way to the temperatures of the working state.
    Temperaturen_aus_Satz(satz);
    rules::SPEZBK_lesen(*this);
    RechKern_BackPN.Move(2800, 7400);
    simulation::Leeres_Raster(Rechnung);
    Qheiz.SetText(Q_heat.Text());
    T_vorl.SetText(T_heat.Text());
    SSTab1.SetTab(0);
    Anpass_Sperre = 0;
    KaelteM_Combo1_fuellen();
    std::int16_t oben = 0;
    PanellAnpass(oben);
    // The defrost option of the working state was chosen as the record was read.
    const std::int16_t design = shell::kparam.Design_Nr;
    return design < 1 || design > 5 || Designstil(design);
}

// The temperature range, the evaporator temperature difference, the evaporating and the use temperature that the
// record holds, shown again after the form's own rules set the range defaults; their rules run as for a value
// typed. A use temperature missing from an older record follows from the evaporating temperature as the record
// holds it.
void Projektdaten::Temperaturen_aus_Satz(const project::Anlagen_Daten& satz) {
    using A = plant::Anlage;
    const auto gelesen = [&](plant::Ort ort) { return project::Item_gelesen(satz, plant::Feld_von(ort).item); };
    if (!gelesen(&A::t0)) return;
    const plant::Anlage a = project::Anlage_aus_Satz(Anlage_lesen(), satz);
    if (gelesen(&A::Tempbereich)) Tempbereich.SetText(plant::Text(a, &A::Tempbereich));
    if (gelesen(&A::DT_v_combo)) DT_v_combo.SetText(a.DT_v_combo.text);
    t0.SetText(a.t0.text);
    t_nutz.SetText(a.t_nutz.text);
    // The defrost options that the use temperature allows follow the temperatures put back.
    rules::DefrostOptions(*this, a.t_nutz.Zahl(), a.DT_v_combo.Zahl());
}

void Projektdaten::Form_Activate() {
    ui::DoEvents(ui::UserInput::Process);
    SetMousePointer(ui::vbHourglass);
    if (Anpass_Sperre == 0 && prog.JG_Status == 0) {
        const shell::Caption_Texte& t = shell::texte;
        SSTab1.SetTabCaption(0, t.Berechnung_Cap);
        SSTab1.SetTabCaption(1, t.Anlagen_Cap + t.Daten_Cap);
        SSTab1.SetTabCaption(2, t.FreeCool_Cap);
    }
    SetMousePointer(ui::vbDefault);
    prog.JG_Status = 0;
}

}  // namespace plantform
