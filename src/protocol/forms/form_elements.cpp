#include "form_elements.h"

namespace protocol {

void Text_an(draw::Canvas& c, double x, double y, const std::string& text) {
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print({text});
}

}  // namespace protocol
