#pragma once
// A text fitted into a width on a canvas.
#include <string>

#include "canvas.h"

namespace draw {

// The text as far as it fits into `width` in the canvas's font: a longer one is cut and ends with "…".
std::string FittedText(const Canvas& c, const std::string& text, double width);

}  // namespace draw
