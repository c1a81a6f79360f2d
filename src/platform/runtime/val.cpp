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

}  // namespace

double Val(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!ignorable(c)) s += c;

    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H' || kind == 'O') {
            std::string digits;
            for (std::size_t i = 2; i < s.size(); ++i) {
                const char c = s[i];
                const bool fits = kind == 'H' ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '7');
                if (!fits) break;
                digits += c;
            }
            return radixNumber(digits, kind == 'H' ? 16 : 8);
        }
    }

    std::string number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
    bool point = false, anyDigit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) { number += c; anyDigit = true; }
        else if (c == '.' && !point) { number += c; point = true; }
        else break;
    }
    if (!anyDigit) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        bool expDigit = false;
        for (; j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])); ++j) { exponent += s[j]; expDigit = true; }
        if (expDigit) number += exponent;
    }
    // from_chars reads "." whatever the process locale says, and takes no leading "+".
    const char* first = number.data();
    if (*first == '+') ++first;
    double v = 0;
    std::from_chars(first, number.data() + number.size(), v);
    return std::isfinite(v) ? v : 0.0;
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
