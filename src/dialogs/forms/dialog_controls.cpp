#include "dialog_controls.h"

#include <string>

namespace dialogs {

void Ueberschrift(ui::Label& label, double left, double top, double width) {
    label.Move(left, top, width, 315);
    label.SetBackColor(0xFFFFFF);
    label.SetBorderStyle(ui::vbFixedSingle);
    label.SetAlignment(ui::vbCenter);
}

void Bildknopf(ui::PictureButton& knopf, ui::Label& beschriftung, double left, double top, double width) {
    knopf.Move(left, top, width, 495);
    ui::ArrangePictureButton(knopf, beschriftung);
}


}  // namespace dialogs
