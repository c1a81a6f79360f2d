#include "project_files.h"

#include "file_messages.h"
#include "plantform/projektdaten.h"
#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/number_text.h"
#include "project/project_header.h"
#include "project/project_state.h"
#include "record_check.h"
#include "record_language.h"
#include "shell/program_state.h"
#include "simulation/rules_before_run.h"

namespace project {

using plantform::Projektdaten;

bool Proj_schreib(Projektdaten& form, const std::string& pfad, int& nr, int modus) {
    if (modus != 1) {
        files::CloseAll();
        nr = files::FreeFile();
        files::Open_Output(pfad, nr);
    }
    const bool geschrieben = files::IsOpen(nr) && Satz_schreiben(nr, Satz_der_Anlage(form.Anlage_lesen()));
    files::Close(nr);
    const bool ok = geschrieben && files::LastWriteSucceeded();
    simulation::energk_Datei_schreiben(rt::NumberOf(form.EnergKost.Text()),
                                       rt::NumberOf(form.Spezco2emission.Text()));
    return ok;
}

bool Proj_speich(Projektdaten& form, const std::string& typ, const std::string& ordner) {
    if (!projekt.Rueck_Folder.empty()) files::ChDir(projekt.Rueck_Folder);
    std::string pfad = ordner;
    if (!pfad.empty() && pfad.back() != '/' && pfad.back() != '\\') pfad += '/';
    pfad += projekt.Proj_Datei;
    int nr = files::FreeFile();
    files::Open_Output(pfad, nr);
    const bool kopf = Kopf_schreiben(nr, {projekt.Proj_Name, projekt.Proj_Beschr, "", typ});
    const bool ok = Proj_schreib(form, pfad, nr, 1) && kopf;
    if (!ok) Nicht_gespeichert_melden(pfad);
    return ok;
}

Anlagen_Daten Proj_lesen(Projektdaten& form, const std::string& pfad, int& nr, int modus) {
    if (modus != 1) {
        nr = files::FreeFile();
        files::Open_Input(pfad, nr);
    }
    shell::prog.Lade_Sperre = 1;
    // Items the calculation cannot calculate with are not taken: their fields keep the default of an empty item.
    const Satz_Pruefung pruefung = Satz_pruefen(Satz_in_dieser_Sprache(Satz_lesen(nr)), pfad);
    form.Gelesene_Anlage_zeigen(Anlage_aus_Satz(form.Anlage_lesen(), pruefung.satz));
    files::Close(nr);
    shell::prog.Lade_Sperre = 0;
    projekt.Satz_abgewiesen = !pruefung.meldung.empty();
    if (projekt.Satz_abgewiesen) rt::MsgBox(pruefung.meldung, rt::vbOKOnly + rt::vbExclamation);
    return pruefung.satz;
}

bool Proj_oeffnen(Projektdaten& form, const std::string& pfad) {
    int nr = files::FreeFile();
    files::Open_Input(pfad, nr);
    if (!files::IsOpen(nr)) return false;
    Proj_Kopf kopf;
    if (!Kopf_lesen(nr, kopf) || kopf.Typ != Projekt_Typ) {
        files::Close(nr);
        Fremde_Datei_melden(pfad);
        return false;
    }
    projekt.Proj_Name = kopf.Proj_Name;
    projekt.Proj_Beschr = kopf.Proj_Beschr;
    shell::prog.Prog_Mode = kopf.Typ;
    Proj_lesen(form, pfad, nr, 1);
    form.Rechnung.JahresSim_OK = 0;
    form.ClearPreviousResults();
    return true;
}

}  // namespace project
