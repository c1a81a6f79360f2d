#include "decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rt {

namespace {

// The value with 15 significant digits, "-d.dddddddddddddde+XX" (to_chars ignores the process locale).
// Rounding the largest doubles up to 15 digits gives a number beyond the range of a double, which would
// not read back; those are cut to 15 digits instead.
std::string FifteenDigits(double value) {
    char buf[40];
    auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
    std::string text(buf, end);
    double back = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), back).ec != std::errc::result_out_of_range)
        return text;
    end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 16).ptr;
    text.assign(buf, end);
    const std::size_t e = text.find('e');
    return text.substr(0, e - 2) + text.substr(e);
}

}  // namespace

DecimalDigits ToDecimalDigits(double value) {
    DecimalDigits d;
    if (value == 0 || !std::isfinite(value)) return d;
    const std::string text = FifteenDigits(value);
    std::size_t i = 0;
    if (text[i] == '-') { d.negative = true; ++i; }
    const std::size_t e = text.find('e');
    d.digits.clear();
    for (; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    d.exponent = std::atoi(text.c_str() + e + 1);
    return d;
}

}  // namespace rt
