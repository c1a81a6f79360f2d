/*
 * Helpers that place and style the input form's captions, fields and result fields in twips. One
 * helper lifts a page panel so that it fits the window.
 */
#include "form_layout.h"

#include <algorithm>

namespace inputform {

void Beschriftung(ui::Label& label, double left, double top, double width) {
    // The caption sits 45 twips below the row's top and is 255 high, one text line within the row.
    label.Move(left, top + 45, width, 255);
    label.SetBackStyle(ui::vbTransparent);
}

void Beschriftung_zweizeilig(ui::Label& label, double left, double top, double width) {
    // It starts 60 above the row and is 450 high, so two lines stay centred on the row.
    label.Move(left, top - 60, width, 450);
    label.SetBackStyle(ui::vbTransparent);
    label.SetWordWrap(true);
}

void Feld(ui::Control& feld, double left, double top, double width) { feld.Move(left, top, width, kZeile); }

void Zahlenfeld(ui::TextBox& feld, double left, double top, double width) {
    Feld(feld, left, top, width);
    feld.SetAlignment(ui::vbRightJustify);
}

void Ergebnisfeld(ui::Label& feld, double left, double top, double width) {
    feld.Move(left, top, width, 285);
    feld.SetBackColor(kErgebnisfarbe);
    feld.SetBorderStyle(ui::vbFixedSingle);
    feld.SetAlignment(ui::vbRightJustify);
}

void Im_Fenster(ui::Panel& panel, const ui::Panel& seite, double innen, double oben_min) {
    // A little room between the panel's foot and the window's edge.
    constexpr double kRand = 60;
    const double oben = seite.Top() + panel.Top();
    // With oben 1000, panel height 2000, innen 2500 and oben_min 500, the terms are 500 and 560,
    // so the panel rises 500. A panel that already fits gives zero or less and stays where it is.
    const double hoeher = std::min(oben - oben_min, oben + panel.Height() + kRand - innen);
    if (hoeher > 0) panel.SetTop(panel.Top() - hoeher);
}

}  // namespace inputform
