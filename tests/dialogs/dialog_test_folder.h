#pragma once
// A copy of the shipped data folder as the current and data folder, the German texts loaded, a stand-in for
// the plant input form's heat-recovery fields, and a modal hook that records message boxes and hands each
// modal window to `fenster` before unloading it.
#include <QImage>
#include <string>

#include "modal_recorder.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "temp_folder.h"

namespace dialogs {

// The input form's two heat-recovery fields.
class Eingabe_Ersatz : public ui::Form {
public:
    Eingabe_Ersatz();
    ui::TextBox Q_heat{*this, "Q_heat"}, T_heat{*this, "T_heat"};
};

class DialogTestFolder : public testing_files::TempDataFolder, public ModalRecorder {
public:
    DialogTestFolder();
    ~DialogTestFolder();

    // Saves a window's image under the test output folder.
    static void Bild_speichern(ui::Form& form, const std::string& name);

    Eingabe_Ersatz eingabe;
};

}  // namespace dialogs
