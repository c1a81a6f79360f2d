/*
 * Installs a modal hook that sorts each event by what it carries (a message, a common dialog
 * without a form, or a modal form) and puts the previous hook back on destruction.
 */
#include "modal_recorder.h"

#include "platform/ui/form.h"

ModalRecorder::ModalRecorder() {
    vorher_ = ui::SetModalHook([this](const ui::ModalEvent& e) -> int {
        if (e.message) {
            boxen.push_back(*e.message);
            return antwort;
        }
        if (!e.form) {
            ++dialoge;
            // Still counted when no handler or no dialog data is present, and answered with
            // vbCancel.
            return dialog && e.dialog ? dialog(*e.dialog) : rt::vbCancel;
        }
        if (fenster) fenster(*e.form);
        if (e.form->Loaded()) e.form->Unload();
        return 0;
    });
}

ModalRecorder::~ModalRecorder() { ui::SetModalHook(vorher_); }
