// Wendrasol: the start form's load handler starts the program; the start form shows maximised when the
// plant input form does not take over.
#include <QApplication>
#include <string>

#include "platform/files/folder_owner.h"
#include "platform/files/helper_state.h"
#include "platform/files/path_resolution.h"
#include "platform/files/shipped_files.h"
#include "platform/system/folder_lock.h"
#include "platform/system/process_start.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "inputform/projektdaten.h"
#include "shell/data_folder_start.h"
#include "shell/forms/start_form.h"

namespace {

// One program per data folder: holds a folder the program can save in for this process. A folder it cannot write
// needs no hold: nothing of this program's work is there to lose, and another user who can write it works on.
// False when another program holds it, which the user is told.
bool Halten(sys::Ordner_Halt& halt, const std::string& ordner) {
    if (!shell::Beschreibbar(ordner)) return true;
    switch (halt.Nehmen(ordner)) {
        case sys::Ordner_Halt::Ergebnis::Belegt: shell::Laeuft_schon_melden(ordner, halt.Inhaber()); return false;
        case sys::Ordner_Halt::Ergebnis::Ungeschuetzt: shell::Ungeschuetzt_melden(ordner, halt.Fehler()); break;
        case sys::Ordner_Halt::Ergebnis::Genommen: break;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InitApplication(app);
    const std::string programm_ordner = sys::Eigener_Ordner();
    const std::string start_ordner = files::CurrentFolder();
    // The installation for every user is no one's working folder, the administrator's neither: it is read, never
    // written.
    const std::string installation = files::Installation_fuer_alle(programm_ordner);
    if (!installation.empty()) files::Nur_lesen_halten(installation);
    // The folder the program was started in is held before another is chosen: a second start there, while the
    // first works in it or in the folder it chose instead, leaves both as they are.
    sys::Ordner_Halt start_halt, halt;
    if (shell::Haelt_Daten(start_ordner) && !Halten(start_halt, start_ordner)) return 0;
    // Started in a folder without its data, or in one it cannot write, the program moves to the folder where it
    // can work.
    const std::string ordner = shell::Datenordner_suchen(programm_ordner);
    // Where only the installation holds the data, the starter sets up the user's own folder and starts the program
    // there, as the menu entry does; where that folder cannot be made, the program works read-only.
    if (!installation.empty() && ordner == installation && shell::Eigener_Datenordner_moeglich())
        sys::Programm_ausfuehren(files::detail::JoinFolder(programm_ordner, files::kStarterdatei), start_ordner);
    if (ordner.empty() || (ordner != start_ordner && !files::ChDir(ordner))) {
        shell::Datenordner_fehlt(programm_ordner);
        return 1;
    }
    files::fileHelpers.Data_Folder = ordner;
    if (ordner != start_ordner && !Halten(halt, ordner)) return 0;
    if (!shell::Beschreibbar(ordner)) shell::Nur_lesen_melden(ordner);
    inputform::Eingabeform_anmelden();
    shell::Start& start = shell::StartForm().Get();
    if (ui::EndRequested()) return 0;
    start.Move(0, 0, ui::Screen::Width(), ui::Screen::Height());
    start.Window()->setWindowState(Qt::WindowMaximized);
    start.Show();
    return ui::Run(app);
}
