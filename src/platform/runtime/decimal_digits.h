#pragma once
// A double as the original's number-to-text conversions see it: at most 15 significant decimal digits.
#include <string>

namespace rt {

struct DecimalDigits {
    bool negative = false;
    std::string digits = "0";  // 1 to 15 digits, no trailing zeros; "0" for zero
    int exponent = 0;          // power of ten of the first digit
};

// Rounds to 15 significant digits; the few largest doubles, which would round beyond the range of a double,
// are cut to 15 digits, so every result reads back. Zero (also -0) and values that are not finite give "0".
DecimalDigits ToDecimalDigits(double value);

}  // namespace rt
