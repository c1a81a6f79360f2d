#pragma once
// Pictures of the forms: a file that cannot be read leaves the picture box or panel as it was.
#include <string>

#include "platform/ui/picture_box.h"

namespace shell {

// The picture of a file (a path as stored, "\" read as a folder separator).
void Bild_laden(ui::PictureContainer& box, const std::string& pfad);
// The picture of a file in the data folder.
void Datenbild(ui::PictureContainer& box, const std::string& datei);

}  // namespace shell
