#pragma once
// A copy of the shipped data folder as the current and data folder, the German texts loaded, a stand-in for
// the plant input form with its two heat-recovery fields, and a modal hook that records message boxes and
// hands each modal window to `fenster` before unloading it.
#include <QImage>
#include <string>

#include "input_form_stand_in.h"
#include "modal_recorder.h"
#include "platform/ui/form.h"
#include "temp_folder.h"

namespace dialogs {

class DialogTestFolder : public testing_files::TempDataFolder, public ModalRecorder {
public:
    DialogTestFolder();

    // Saves a window's image under the test output folder.
    static void Bild_speichern(ui::Form& form, const std::string& name);

    EingabeformErsatz eingabe;
};

}  // namespace dialogs
