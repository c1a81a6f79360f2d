#include "form_layout.h"

namespace inputform {

void Beschriftung(ui::Label& label, double left, double top, double width) {
    label.Move(left, top + 45, width, 255);
    label.SetBackStyle(ui::vbTransparent);
}

void Beschriftung_zweizeilig(ui::Label& label, double left, double top, double width) {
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

}  // namespace inputform
