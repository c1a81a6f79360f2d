#pragma once
// Pieces the dialog windows share: their framed group headings, their picture buttons and the label size of
// the screen designs.
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace dialogs {

// A heading over a group of fields: white, framed, centred, one line high.
void Ueberschrift(ui::Label& label, double left, double top, double width);

// A picture button with its caption label centred on it.
void Bildknopf(ui::PictureButton& knopf, ui::Label& beschriftung, double left, double top, double width);

}  // namespace dialogs
