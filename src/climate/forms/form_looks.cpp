#include "climate/forms/form_looks.h"

#include "platform/files/file_io.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "shell/settings.h"

namespace climate {

using shell::Design_Schriftgroesse;
using shell::kparam;

namespace {

constexpr int kWeiss = 15;

std::string Datenpfad(const std::string& datei) { return files::Data_Folder() + "/" + datei; }

}  // namespace

void Bild_aus_Daten(ui::PictureContainer& box, const std::string& datei) { box.LoadPicture(Datenpfad(datei)); }

void Bild_aus_Daten(ui::Form& form, const std::string& datei) { form.LoadPicture(Datenpfad(datei)); }

void Bildknopf(ui::PictureButton& knopf, ui::Label& beschriftung, double left, double top, double width,
               double height) {
    knopf.Move(left, top, width, height);
    ui::ArrangePictureButton(knopf, beschriftung);
}

bool Bilddesign() { return kparam.Design_Nr >= 1 && kparam.Design_Nr <= 5; }

void Design_Beschriftung(const std::vector<ui::Label*>& labels) {
    const double groesse = Design_Schriftgroesse();
    const bool fett = kparam.Design_Nr != 2 && kparam.Design_Nr != 3;
    for (ui::Label* l : labels) {
        l->SetForeColor(draw::QBColor(kWeiss));
        l->SetFontSize(groesse);
        l->SetFontBold(fett);
    }
}

}  // namespace climate
