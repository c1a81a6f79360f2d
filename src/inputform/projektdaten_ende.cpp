// The input form's ways out: each ends the program; O.K. and the end menu keep the working state for the next
// start, and stay in the form while an input would not come back or the working state cannot be written; cancel and
// the window's close box write nothing.
#include <string>
#include <vector>

#include "dialogs/heat_recovery_file.h"
#include "heating_page.h"
#include "platform/files/file_io.h"
#include "platform/ui/application.h"
#include "projektdaten.h"
#include "project/project_files.h"
#include "project/project_state.h"
#include "rules/energy_data_file.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "shell/settings.h"

namespace inputform {

namespace {

constexpr const char* kEnergiedatei = "energk.dat";

// What O.K. does when it cannot keep the plant, and what the user can do: the form stays, with the plant as typed.
std::string Bleibt_offen() {
    const shell::Caption_Texte& t = shell::texte;
    const std::string unter = "\"Projekt\" > \"" + t.Speichern_Cap + " " + t.Unter_Cap + "\"";
    return shell::Deutsch_oder_Englisch(
        "Das Programm wird nicht beendet: die Anlage steht wie eingegeben im Formular. Drücken Sie erneut \"O.K.\", "
        "sobald Wendrasol dort schreiben kann (etwa wenn Sie Speicherplatz freigegeben haben), oder speichern Sie die "
        "Anlage über " + unter + " in einem anderen Ordner. \"" + t.Abbruch_Cap + "\" beendet das Programm, ohne die "
        "Anlage für den nächsten Start zu behalten.",
        "The program does not end: the plant stays in the form as typed. Press \"O.K.\" again once Wendrasol can write "
        "there (for instance after freeing space), or save the plant in another folder with " + unter + ". \"" +
            t.Abbruch_Cap + "\" ends the program without keeping the plant for the next start.");
}

}  // namespace

void Projektdaten::Ausgaenge_binden() {
    const auto ok = [this] {
        std::int16_t art = 1;
        Ende_Sim(art);
    };
    const auto abbruch = [this] {
        std::int16_t art = 0;
        Ende_Sim(art);
    };
    Abbrechen.Click = Abbrechen_l.Click = EndeProj.Click = ok;
    Command3D2.Click = Command3D2_l.Click = abbruch;
}

void Projektdaten::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    if (!geladen_) return;
    std::int16_t art = 0;
    Ende_Sim(art);
}

void Projektdaten::Ende_Sim(std::int16_t& art) {
    // The unloading at the end asks for the exit once more; it would write the same files again.
    if (ende_laeuft_) return;
    ende_laeuft_ = true;
    // The files not written and why the first of them was not.
    std::vector<std::string> nicht_geschrieben;
    int fehler = 0;
    const auto nicht_gespeichert = [&](const std::string& datei, int grund) {
        nicht_geschrieben.push_back(datei);
        if (fehler == 0) fehler = grund;
    };
    Anlage_uebernehmen();
    // O.K. keeps nothing the next start could not give back: as a save, it is refused naming the boxes, and the
    // window stays open for the user to correct them or to leave with cancel.
    if (art == 1 && !Speichern_pruefen(project::Ablage::Arbeitsstand)) {
        ende_laeuft_ = false;
        return;
    }
    // Cancel writes nothing: every file stays as the start left it. The energy data, which a calculation, a save or
    // Enter in a box wrote meanwhile, are put back so, so that the plant kept computes at its own price.
    int grund = 0;
    if (art != 1) {
        if (!rules::energk_zuruecksetzen(energk_beim_Start_, grund)) nicht_gespeichert(kEnergiedatei, grund);
    } else {
        // A working state that cannot be written (a full disk) would lose the plant: the form stays open with it, and
        // nothing else is written, as though O.K. had not been pressed.
        int nr = 0;
        if (!project::Proj_schreib(Anlage, project::Autosave_Datei, nr, 0, &grund)) {
            nicht_gespeichert(project::Autosave_Datei, grund);
            if (!files::LastWriteSucceeded()) nicht_gespeichert(kEnergiedatei, files::LastWriteError());
            files::ReportSaveFailure(nicht_geschrieben, "", fehler, Bleibt_offen());
            ende_laeuft_ = false;
            return;
        }
        SPEZBK_schreib(*this);
        if (!files::LastWriteSucceeded()) nicht_gespeichert(dialogs::SPEZBK_Datei, files::LastWriteError());
        rules::energk_schreib(Anlage, Energie);
        if (!files::LastWriteSucceeded()) nicht_gespeichert(kEnergiedatei, files::LastWriteError());
        shell::kparam.Logo_Pfad.clear();
        if (!shell::kparam_speichern()) nicht_gespeichert(shell::kparam_Datei, files::LastWriteError());
    }
    if (!nicht_geschrieben.empty()) files::ReportSaveFailure(nicht_geschrieben, "", fehler);
    Unload();
    ui::End();
}

}  // namespace inputform
