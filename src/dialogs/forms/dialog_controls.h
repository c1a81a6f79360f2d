#pragma once
// The framed group headings of the dialog windows.
#include "platform/ui/label.h"

namespace dialogs {

// A heading over a group of fields: white, framed, centred, one line high.
void Ueberschrift(ui::Label& label, double left, double top, double width);

}  // namespace dialogs
