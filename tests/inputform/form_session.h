#pragma once
// The input form as a user has it in front of them: loaded in a copy of the shipped data folder in a language,
// shown, with a sample project opened when a test asks for one. Every window the form shows modally is recorded by
// its name and handed to the test's handler for that name; then the annual-course dialog, when still open, is
// confirmed with its O.K. button (or cancelled when a test says so). Message boxes are recorded and answered with
// `modal.antwort`.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "diagram/forms/logph_window.h"
#include "inputform/projektdaten.h"
#include "protocol/forms/protocol_window.h"
#include "modal_recorder.h"
#include "temp_folder.h"

namespace inputform_test {

// Scrolls the form's page with its scroll bar until the middle of the control stands in the window and nothing
// covers it, as a user does before clicking. Im_Bild says whether it could; Ins_Bild expects it.
bool Im_Bild(inputform::Projektdaten& form, const ui::Control& control);
void Ins_Bild(inputform::Projektdaten& form, const ui::Control& control);

class FormSession : public ::testing::Test {
protected:
    explicit FormSession(const std::string& sprache = "GER");
    // `vor_dem_Start` changes the data folder (the path given) before the program starts in it.
    FormSession(const std::string& sprache, const std::function<void(const std::string&)>& vor_dem_Start);
    ~FormSession() override;

    // Opens a project file of the data folder from the project menu: the name typed into the dialog, then Enter.
    void Projekt_oeffnen(const std::string& datei);
    void Zeigen(const ui::Control& control) { Ins_Bild(form, control); }
    // A person's click on the calculate button's caption; the annual-course dialog is confirmed.
    void Berechnen();
    // A person's click on the print button after a calculation: in the protocol window, its pages are saved as
    // pictures `name`_pageN.png, `im_Fenster` runs, then its print button prints into the PDF file `name`.pdf that
    // the printer dialog chooses, the print settings confirmed, and the window closes. The PDF file's path.
    std::string Protokoll_drucken(const std::string& name,
                                  const std::function<void(protocol::ErgebEdit&)>& im_Fenster = {});
    // A person's click on the diagram button: in the diagram window `im_Fenster` runs, then its print button prints
    // into the PDF file `name`.pdf that the print settings choose, and the window closes. The PDF file's path.
    std::string Diagramm_drucken(const std::string& name, const std::function<void(diagram::logp_H&)>& im_Fenster = {});
    // The names of the windows shown since the last call, in order.
    std::vector<std::string> Fenster();
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> Meldungen();

    testing_files::TempDataFolder daten;
    ModalRecorder modal;
    // What a test does in a window of that name before it is unloaded.
    std::map<std::string, std::function<void(ui::Form&)>> bei;
    bool jahresgang_bestaetigen = true;
    inputform::Projektdaten form;

private:
    std::vector<std::string> fenster_;
};

}  // namespace inputform_test
