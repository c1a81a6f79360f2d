// The input form's start: its load brings back the working state of the last run, its activation sets the tab
// captions.
#include "heating_page.h"
#include "platform/runtime/msgbox.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "project/plant_start.h"
#include "projektdaten.h"
#include "refrigerant/catalogue_list.h"
#include "rules/energy_data_file.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "simulation/result_grid.h"

namespace inputform {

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
    project::Arbeitsstand_laden(Anlage, *this);
    energk_beim_Start_ = rules::energk_Stand();
    dp_Faktor = 1;
    Sprache_Anpass();
    refrigerant::Katalog_Liste(Anlage.KaelteM_Name);
    SPEZBK_lesen(*this);
    RechKern_BackPN.Move(2800, 7400);
    simulation::Leeres_Raster(Rechnung);
    Qheiz.SetText(Anlage.Q_heat.text);
    T_vorl.SetText(Anlage.T_heat.text);
    SSTab1.SetTab(0);
    Anpass_Sperre = 0;
    KaelteM_Combo1_fuellen();
    std::int16_t oben = 0;
    PanellAnpass(oben);
    // The defrost option of the working state was chosen as the record was read.
    Anlage_zeigen();
    const std::int16_t design = shell::kparam.Design_Nr;
    return design < 1 || design > 5 || Designstil(design);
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

}  // namespace inputform
