#pragma once
// Placing the input form's fields: a caption label, an input field, a result field; a panel of the page within the
// window.
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"

namespace inputform {

constexpr double kZeile = 315;  // height of an input field and of its row
constexpr ui::Color kErgebnisfarbe = 0xFFFFFF;  // background of a result field
// Background of the seasonal ratio and the verdict when the plant reaches the minimum efficiency, and when not.
constexpr ui::Color kMEPS_erreicht = 0x00FF00;
constexpr ui::Color kMEPS_verfehlt = 0x0000FF;

// A caption label, one line high, transparent on its panel.
void Beschriftung(ui::Label& label, double left, double top, double width);
// A caption that may take two lines, beside the field of the row at `top`; the rows around it stand 480 twips
// apart.
void Beschriftung_zweizeilig(ui::Label& label, double left, double top, double width);
// An input field one row high; a text box that holds a number is right-aligned.
void Feld(ui::Control& feld, double left, double top, double width);
void Zahlenfeld(ui::TextBox& feld, double left, double top, double width);
// A result field: white, single border, right-aligned.
void Ergebnisfeld(ui::Label& feld, double left, double top, double width);
// Moves a panel of the page `seite` up as far as its foot would lie below the window's inner area of the height
// `innen` (twips), but not above `oben_min` of that area, where the page's tab strip ends.
void Im_Fenster(ui::Panel& panel, const ui::Panel& seite, double innen, double oben_min);

}  // namespace inputform
