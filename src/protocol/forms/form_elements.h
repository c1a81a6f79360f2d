#pragma once
// Text at a page position, as the protocol's pages place it.
#include <string>

#include "platform/draw/canvas.h"

namespace protocol {

// Prints a text with its top left corner at (x, y).
void Text_an(draw::Canvas& c, double x, double y, const std::string& text);

// Prints a text with its top left corner at (x, y), cut with "…" where it would reach beyond `bis`.
void Text_bis(draw::Canvas& c, double x, double y, const std::string& text, double bis);

}  // namespace protocol
