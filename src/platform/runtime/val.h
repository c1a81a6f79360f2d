#pragma once
// The original language's number reading: what its Val function does.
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

// True when the whole text, blanks and tabs around it allowed, is one decimal number as Val reads it (sign,
// digits with at most one ".", an exponent with E or D) that fits a double: "12", " -3.5 ", "1E3"; not "",
// "18O", "1 2", "&H10" or "1e400". For readers that check their items.
bool IsNumberText(std::string_view text);

}  // namespace rt
