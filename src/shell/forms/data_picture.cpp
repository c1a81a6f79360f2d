#include "data_picture.h"

#include "platform/files/file_io.h"

namespace shell {

void Bild_laden(ui::PictureContainer& box, const std::string& pfad) { box.LoadPicture(pfad); }

void Datenbild(ui::PictureContainer& box, const std::string& datei) {
    Bild_laden(box, files::Data_Folder() + "/" + datei);
}

}  // namespace shell
