#include "data_picture.h"

#include "platform/files/file_io.h"

namespace shell {

bool Bild_laden(ui::PictureContainer& box, const std::string& pfad) { return box.LoadPicture(pfad); }

bool Datenbild(ui::PictureContainer& box, const std::string& datei) {
    return Bild_laden(box, files::Data_Folder() + "/" + datei);
}

}  // namespace shell
