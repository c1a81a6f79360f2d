#include "form_elements.h"

namespace protocol {

void Text_an(draw::Canvas& c, double x, double y, const std::string& text) {
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print({text});
}

void Bildknopf(ui::PictureButton& knopf, ui::Label& beschriftung, double left, double top) {
    knopf.Move(left, top, 2415, 495);
    ui::ArrangePictureButton(knopf, beschriftung);
}


}  // namespace protocol
