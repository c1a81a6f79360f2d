// Wendrasol: the start form's load handler starts the program; the start form shows maximised when the
// plant input form does not take over.
#include <QApplication>

#include "platform/ui/application.h"
#include "platform/ui/screen_clipboard.h"
#include "print_services_wiring.h"
#include "shell/forms/start_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InitApplication(app);
    Druckdienste_verbinden();
    shell::Start& start = shell::StartForm().Get();
    if (ui::EndRequested()) return 0;
    start.Move(0, 0, ui::Screen::Width(), ui::Screen::Height());
    start.Window()->setWindowState(Qt::WindowMaximized);
    start.Show();
    return ui::Run(app);
}
