#pragma once
// The original language's number reading: what its Val function does.
#include <optional>
#include <string_view>

namespace rt {

// Reads a number from the start of a text. Blanks, tabs and line feeds are ignored wherever they stand;
// an optional sign, digits with at most one ".", an optional exponent (E or D, sign, digits);
// "&H" or "&O" start a hexadecimal or octal whole number. Reading stops at the first character
// that does not fit; a text with no number at its start reads as 0.
double Val(std::string_view text);

// True when the number at the start of the text lies beyond the range of a double ("1E400", a
// 400-digit number): Val reads it as 0, and a reader that checks its items takes it as invalid.
bool ValOverflows(std::string_view text);

// The number a whole text stands for, blanks around it allowed, or nothing (a grid's generic sort and the
// climate tables order numbers by value): an optional sign, digits with "." as the decimal point whatever
// the locale, an optional exponent. A text with anything else, or an infinite value, is no number.
std::optional<double> AsNumber(std::string_view text);

}  // namespace rt
