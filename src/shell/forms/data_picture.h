#pragma once
// Pictures of the forms: a file that cannot be read leaves the picture as it was (false).
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace shell {

// The picture of a file (a path as stored, "\" read as a folder separator).
bool Bild_laden(ui::PictureContainer& box, const std::string& pfad);
// The picture of a file in the data folder, in a picture box or panel or on a window.
bool Datenbild(ui::PictureContainer& box, const std::string& datei);
void Datenbild(ui::Form& form, const std::string& datei);
// The background picture of a design style from the data folder: it covers the whole area, however large the
// window or panel grows, going on mirrored beyond its own size.
bool Hintergrundbild(ui::PictureContainer& box, const std::string& datei);
void Hintergrundbild(ui::Form& form, const std::string& datei);

// Loads the logo that the page heads print into its box; a logo file that is cut short is not drawn in part but
// named, in German and English, with what helps: a whole picture in its place, or another logo.
void Logo_laden(ui::PictureContainer& box, const std::string& pfad);

}  // namespace shell
