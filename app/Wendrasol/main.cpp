// Wendrasol: the start form's load handler starts the program; the start form shows maximised when the
// plant input form does not take over.
#include <QApplication>
#include <string>

#include "platform/files/helper_state.h"
#include "platform/system/folder_lock.h"
#include "platform/system/process_start.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "inputform/projektdaten.h"
#include "shell/data_folder_start.h"
#include "shell/forms/start_form.h"

int main(int argc, char** argv) {
    // Started in a folder without its data, or in one it cannot write, the program starts itself again in the
    // folder where it can work.
    const std::string programm_ordner = sys::Eigener_Ordner();
    const std::string ordner = shell::Datenordner_suchen(programm_ordner);
    if (!ordner.empty() && ordner != files::CurrentFolder()) sys::Programm_ausfuehren(sys::Eigenes_Programm(), ordner);

    QApplication app(argc, argv);
    ui::InitApplication(app);
    if (ordner != files::CurrentFolder()) {
        shell::Datenordner_fehlt(programm_ordner);
        return 1;
    }
    // One program per data folder: a second start there leaves the folder as it is.
    sys::Ordner_Halt halt;
    if (!halt.Nehmen(ordner)) {
        shell::Laeuft_schon_melden(ordner);
        return 0;
    }
    if (!shell::Beschreibbar(ordner)) shell::Nur_lesen_melden(ordner);
    inputform::Eingabeform_anmelden();
    shell::Start& start = shell::StartForm().Get();
    if (ui::EndRequested()) return 0;
    start.Move(0, 0, ui::Screen::Width(), ui::Screen::Height());
    start.Window()->setWindowState(Qt::WindowMaximized);
    start.Show();
    return ui::Run(app);
}
