/*
 * Starts the program afresh for each fuzz input in the data folder, with every message box and
 * modal form answered without a person. The offscreen application object is made once per process,
 * by the first call that asks for a window.
 */
#include "fuzz_program.h"

#include <QApplication>

#include "fuzz_folder.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/state_reset.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace fuzz {

namespace {

// A message box takes its default button; any other modal window is unloaded at once and the call
// answers Cancel.
int Ohne_Person(const ui::ModalEvent& e) {
    if (e.message) return rt::DefaultAnswer(e.message->buttons);
    if (e.form) e.form->Unload();
    return rt::vbCancel;
}

void Application() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they are static like the object itself,
    // which lives to the end of the process.
    static QApplication app(argc, argv);
    ui::InitApplication(app);
}

}  // namespace

void Program_started(bool fenster) {
    Data_folder();
    // The lambda runs only once: if the first call passes false, no later call makes the
    // application object.
    static const bool einmal = [&] {
        if (fenster) Application();
        return true;
    }();
    (void)einmal;
    rt::ResetProgramState();
    ui::SetModalHook(Ohne_Person);
    rt::SetMsgBoxHandler([](const rt::MsgBoxRequest& box) { return rt::DefaultAnswer(box.buttons); });
    shell::Programm_Start();
    shell::kparam_lesen();
}

}  // namespace fuzz

// The system's font configuration keeps its caches to the end of the process; they are not the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
