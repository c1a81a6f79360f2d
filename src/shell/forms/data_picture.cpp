#include "data_picture.h"

#include "platform/draw/picture.h"
#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "shell/startup.h"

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

void Logo_laden(ui::PictureContainer& box, const std::string& pfad) {
    Bild_laden(box, pfad);
    if (!draw::IsCutShort(pfad)) return;
    rt::MsgBox("Das Logo „" + pfad + "“, das die Seitenköpfe drucken, ist unvollständig: die Datei ist abgeschnitten. "
               "Die Seitenköpfe zeigen kein Logo, bis Sie die Datei durch ein vollständiges Bild ersetzen oder in den "
               "Druckeinstellungen ein anderes Logo wählen.\n\n"
               "The logo \"" + pfad + "\" that the page heads print is incomplete: the file is cut short. The page heads "
               "show no logo until you replace the file with a whole picture or choose another logo in the print "
               "settings.",
               rt::vbExclamation, kProg_Titel);
}

}  // namespace shell
