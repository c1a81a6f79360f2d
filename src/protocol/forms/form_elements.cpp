/*
 * Prints text from a set current point; Text_bis first fits the text to the width from x to bis.
 */
#include "form_elements.h"

#include "platform/draw/fitted_text.h"

namespace protocol {

void Text_an(draw::Canvas& c, double x, double y, const std::string& text) {
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print({text});
}

void Text_bis(draw::Canvas& c, double x, double y, const std::string& text, double bis) {
    Text_an(c, x, y, draw::FittedText(c, text, bis - x));
}

}  // namespace protocol
