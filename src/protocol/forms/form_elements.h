#pragma once
// Pieces the protocol's windows share: text at a page position, picture buttons, the label size of the designs.
#include <string>

#include "platform/draw/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace protocol {

// Prints a text with its top left corner at (x, y).
void Text_an(draw::Canvas& c, double x, double y, const std::string& text);

// A picture button of 2415 x 495 twips with its caption label centred on it.
void Bildknopf(ui::PictureButton& knopf, ui::Label& beschriftung, double left, double top);

}  // namespace protocol
