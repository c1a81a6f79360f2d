// The project entries of the input form's menu: open, save, save under a name and delete a project through the
// project dialog.
#include <optional>
#include <string>

#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"
#include "projektdaten.h"
#include "project/forms/project_dialog.h"
#include "project/project_files.h"
#include "project/project_reading.h"
#include "project/record_check.h"
#include "project/project_state.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace inputform {

using project::projekt;

namespace {

// A file name is known once a project was opened or saved under a name.
bool Dateiname_bekannt() {
    const std::string name = rt::Upper(rt::Trim(projekt.Proj_Datei));
    return !name.empty() && name != ".PRJ";
}

}  // namespace

void Projektdaten::Projekte_binden() {
    ProjLad.Click = [this] { ProjLad_Click(); };
    ProjSpeich.Click = [this] {
        if (!Speichern_pruefen()) return;
        Projektkopf_uebernehmen();
        if (!Dateiname_bekannt()) {
            project::ProjLaden_zeigen(project::kSpeichern_unter, &Anlage);
            return;
        }
        SetMousePointer(ui::vbHourglass);
        project::Proj_speich(Anlage, shell::prog.Prog_Mode, shell::kparam.Proj_Folder);
        SetMousePointer(ui::vbDefault);
    };
    SpeichUnt.Click = [this] {
        if (!Speichern_pruefen()) return;
        Projektkopf_uebernehmen();
        project::ProjLaden_zeigen(project::kSpeichern_unter, &Anlage);
    };
    PrLoesch.Click = [] { project::ProjLaden_zeigen(project::kLoeschen, nullptr); };
}

// The name and description the user typed stay unless a project was read. A project read is another plant: what was
// typed and not taken yet, the results shown and the annual course confirmed belonged to the plant before.
void Projektdaten::ProjLad_Click() {
    SetMousePointer(ui::vbHourglass);
    Anlage_uebernehmen();
    if (project::ProjLaden_zeigen(project::kOeffnen, &Anlage).Projekt_gelesen) {
        Getipptes_verwerfen();
        Rechnung.JG_gezeigt = 0;
        ClearPreviousResults();
        Projekt_uebernehmen();
    }
    SetMousePointer(ui::vbDefault);
}

// A plant is kept only when its file gives every input back as it stands.
bool Projektdaten::Speichern_pruefen(project::Ablage ablage) {
    // A list that refuses its typed text refuses the save and, as at every other command, takes the previous results
    // off: they belong to no inputs the form shows.
    if (!Getipptes_zur_Rechnung()) return false;
    const std::optional<std::string> verloren = project::Nicht_wieder_lesbar(Anlage, ablage);
    if (verloren) rt::MsgBox(*verloren, rt::vbOKOnly + rt::vbExclamation);
    return !verloren;
}

void Projektdaten::Projekt_uebernehmen() {
    project::Projekt_uebernehmen(Anlage);
    Anlage_zeigen();
}

void Projektdaten::Projektkopf_uebernehmen() {
    projekt.Proj_Name = Anlage.ProjektNam;
    projekt.Proj_Beschr = Anlage.ProBeschr;
}

}  // namespace inputform
