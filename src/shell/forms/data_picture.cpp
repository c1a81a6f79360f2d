#include "data_picture.h"

#include "platform/files/file_io.h"

namespace shell {

bool Bild_laden(ui::PictureContainer& box, const std::string& pfad) { return box.LoadPicture(pfad); }

namespace {
std::string Datenpfad(const std::string& datei) { return files::Data_Folder() + "/" + datei; }
}  // namespace

bool Datenbild(ui::PictureContainer& box, const std::string& datei) { return Bild_laden(box, Datenpfad(datei)); }

void Datenbild(ui::Form& form, const std::string& datei) { form.LoadPicture(Datenpfad(datei)); }

bool Hintergrundbild(ui::PictureContainer& box, const std::string& datei) {
    box.Canvas().SetPictureRepeated(true);
    return Datenbild(box, datei);
}

void Hintergrundbild(ui::Form& form, const std::string& datei) {
    form.Canvas().SetPictureRepeated(true);
    Datenbild(form, datei);
}

}  // namespace shell
