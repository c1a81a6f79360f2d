#pragma once
// A text fitted into a width on a canvas.
#include <string>
#include <vector>

#include "canvas.h"

namespace draw {

// The text as far as it fits into `width` in the canvas's font: a longer one is cut and ends with "…".
std::string FittedText(const Canvas& c, const std::string& text, double width);

// The text in rows no wider than `width` in the canvas's font, broken at blanks; a word wider than a row is broken
// where it reaches the row's end. A text that fits is one row; an empty text none.
std::vector<std::string> WrappedText(const Canvas& c, const std::string& text, double width);

}  // namespace draw
