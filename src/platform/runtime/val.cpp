#include "val.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "text_functions.h"

namespace rt {
namespace {

bool ignorable(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Hexadecimal and octal literals are 16-bit when they fit in four hex (six octal) digits,
// 32-bit otherwise, and signed either way: "&HFFFF" reads as -1.
double radixNumber(const std::string& digits, int base) {
    if (digits.empty()) return 0;
    std::uint64_t v = 0;
    for (char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        v = v * base + d;
        if (v > 0xFFFFFFFFull) return 0;
    }
    if (v <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// The text without the characters Val ignores.
std::string compact(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!ignorable(c)) s += c;
    return s;
}

bool isRadixLiteral(const std::string& s) {
    if (s.size() < 2 || s[0] != '&') return false;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    return kind == 'H' || kind == 'O';
}

double radixValue(const std::string& s) {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    std::string digits;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const char c = s[i];
        const bool fits = kind == 'H' ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '7');
        if (!fits) break;
        digits += c;
    }
    return radixNumber(digits, kind == 'H' ? 16 : 8);
}

// The decimal number at the start of a compact text: sign, digits with at most one point, an exponent
// (E or D) with digits.
struct DecimalNumber {
    std::string text;        // for from_chars: "e" as exponent letter, no leading "+"
    long long exponent = 0;  // the exponent as written (clamped far beyond the range of a double)
    long long firstDigitPlace = 0;  // power of ten of the first digit that is not 0, before the exponent
};

// False when the text starts with no digit.
bool readDecimal(const std::string& s, DecimalNumber& out) {
    std::string number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number += '-';
        ++i;
    }
    bool point = false, anyDigit = false, significant = false;
    long long wholeDigits = 0, zerosAfterPoint = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
            anyDigit = true;
            significant = significant || c != '0';
            if (!point && significant) ++wholeDigits;
            if (point && !significant) ++zerosAfterPoint;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    out.firstDigitPlace = wholeDigits > 0 ? wholeDigits - 1 : -(zerosAfterPoint + 1);
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        const bool negative = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        for (; j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])); ++j) {
            exponent += s[j];
            if (out.exponent < 1000000) out.exponent = out.exponent * 10 + (s[j] - '0');
        }
        if (negative) out.exponent = -out.exponent;
        if (exponent.size() > 1 && std::isdigit(static_cast<unsigned char>(exponent.back()))) number += exponent;
        else out.exponent = 0;
    }
    out.text = number;
    return true;
}

}  // namespace

double Val(std::string_view text) {
    const std::string s = compact(text);
    if (isRadixLiteral(s)) return radixValue(s);
    DecimalNumber number;
    if (!readDecimal(s, number)) return 0;
    // from_chars reads "." whatever the process locale says.
    double v = 0;
    std::from_chars(number.text.data(), number.text.data() + number.text.size(), v);
    return std::isfinite(v) ? v : 0.0;
}

bool ValOverflows(std::string_view text) {
    const std::string s = compact(text);
    if (isRadixLiteral(s)) return false;
    DecimalNumber number;
    if (!readDecimal(s, number)) return false;
    double v = 0;
    const auto result = std::from_chars(number.text.data(), number.text.data() + number.text.size(), v);
    // Out of range is an overflow for a large number and an underflow (read as 0) for a tiny one.
    return result.ec == std::errc::result_out_of_range && number.firstDigitPlace + number.exponent > 0;
}

std::optional<double> AsNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view number = trimmed;
    // from_chars takes no leading "+".
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        if (number.starts_with('-')) return std::nullopt;
    }
    double v = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), v);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace rt
