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

// Loads the logo that the page heads print into its box; a logo file that cannot be shown (empty, cut short, no
// picture the program reads) is not drawn, even in part, but named, in German and English, with why and what helps: a
// whole picture in its place, or another logo; and, for the logo of the user's own data folder when the installation's
// cannot be shown either, installing again. A logo file that is not there is not named.
void Logo_laden(ui::PictureContainer& box, const std::string& pfad);

}  // namespace shell
