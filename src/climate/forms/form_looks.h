#pragma once
// What the climate windows share of their looks: pictures from the data folder, picture buttons with a
// caption label centred on them, and the labels of the screen designs 1 to 5.
#include <string>
#include <vector>

namespace ui {
class Form;
class Label;
class PictureButton;
class PictureContainer;
}  // namespace ui

namespace climate {

// The picture of a file in the data folder; a file that cannot be read leaves the picture as it was.
void Bild_aus_Daten(ui::PictureContainer& box, const std::string& datei);
void Bild_aus_Daten(ui::Form& form, const std::string& datei);

// Places a picture button without a border and centres its caption label on it; pressing either
// makes the button look pressed.
void Bildknopf(ui::PictureButton& knopf, ui::Label& beschriftung, double left, double top, double width,
               double height);

// True for the screen designs 1 to 5 of the settings, which give the windows pictures and white labels.
bool Bilddesign();

// Labels on the design pictures: white, 10 points (the settings' font size for the language "TWA"),
// bold except in the designs 2 and 3.
void Design_Beschriftung(const std::vector<ui::Label*>& labels);

}  // namespace climate
