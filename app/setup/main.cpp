// setup: installs Wendrasol from the folder of this program (the shipped files in its "data" folder,
// the main program and its starter beside it) into a folder the user chooses.
#include <unistd.h>

#include <QApplication>
#include <QIcon>

#include "platform/system/process_start.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "setup/forms/setup_window.h"
#include "setup/install_copy.h"
#include "setup/installer_folders.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InitApplication(app);
    setup::setupZustand.Systemweit = ::geteuid() == 0;
    setup::setupZustand.Quelle = setup::Setup_Quelle_finden(sys::Eigener_Ordner());
    app.setWindowIcon(QIcon(QString::fromStdString(setup::Pfad_in(setup::setupZustand.Quelle.Ordner, "wendrasol.ico"))));
    setup::Start& start = setup::StartForm().Get();
    if (ui::EndRequested()) return 0;
    start.Move(0, 0, ui::Screen::Width(), ui::Screen::Height());
    start.Window()->setWindowState(Qt::WindowMaximized);
    start.Show();
    return ui::Run(app);
}
