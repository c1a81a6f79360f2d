#include "dialog_controls.h"

namespace dialogs {

void Ueberschrift(ui::Label& label, double left, double top, double width) {
    label.Move(left, top, width, 315);
    label.SetBackColor(0xFFFFFF);
    label.SetBorderStyle(ui::vbFixedSingle);
    label.SetAlignment(ui::vbCenter);
}

}  // namespace dialogs
