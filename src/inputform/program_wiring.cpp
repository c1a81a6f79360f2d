// The windows of the program plugged into one another at start: the start form shows the input form, the print
// settings' logo button shows the project dialog, and the diagram and the results viewer begin their printouts
// with the protocol's print settings dialog and printed page head.
#include <string>

#include "platform/draw/printer.h"
#include "projektdaten.h"
#include "project/forms/project_dialog.h"
#include "protocol/forms/page_head.h"
#include "protocol/forms/print_settings_form.h"
#include "shell/input_form_opening.h"
#include "shell/print_services.h"

namespace inputform {

void Eingabeform_anmelden() {
    shell::Projektdaten_zeigen = [] {
        // A load that fails is not tried a second time by the showing.
        Projektdaten& form = ProjektdatenForm().Get();
        if (form.Loaded()) form.Show(ui::vbModal);
    };
    protocol::ProjLaden_Logo_zeigen = [] { project::ProjLaden_zeigen(project::kLogo, nullptr); };
    shell::druckDienste.Druck_Einst_zeig = protocol::Druck_Einst_zeig;
    shell::druckDienste.Druck_Kopf = [](const shell::Seitenkopf& kopf, const std::string& titel,
                                        const std::string& seite, double breite, double hoehe, int lage) {
        shell::druckDienste.Kopf_Zuwachs =
            protocol::Druck_Kopf(draw::ThePrinter(), kopf, titel, seite, breite, hoehe, lage);
    };
}

}  // namespace inputform
