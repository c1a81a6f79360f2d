/*
 * ToDecimalDigits splits a value into its sign, significant digits and decimal exponent.
 * unsignedText lays out those digits, and the public forms differ only in the sign prefix, the
 * separator and the 0 before it. StrCut cuts the value first with CutDecimal, and CStr takes its
 * separator from DecimalSeparator.
 */
#include "str.h"

#include <clocale>
#include <cstdlib>

#include "decimal_digits.h"
#include "rounding.h"

namespace rt {
namespace {

// The digits of a value without its sign.
std::string unsignedText(const DecimalDigits& d, std::string_view separator, bool zeroBeforeSeparator) {
    const std::string& digits = d.digits;
    // Here exponent means the power of ten of the first digit. 1E-04 has exponent -4 and stays
    // plain as ".0001", while digits "15" with exponent -7 give "1.5E-07".
    if (d.exponent >= 15 || d.exponent <= -5) {
        std::string text(1, digits[0]);
        if (digits.size() > 1) (text += separator) += digits.substr(1);
        const int e = std::abs(d.exponent);
        text += d.exponent < 0 ? "E-" : "E+";
        // The exponent always has at least two digits: "E+16", "E-07".
        if (e < 10) text += '0';
        return text + std::to_string(e);
    }
    if (d.exponent < 0) {
        std::string text = zeroBeforeSeparator ? "0" : "";
        // Digits "5" with exponent -2 give the separator, one zero and "5": ".05".
        return ((text += separator) += std::string(-d.exponent - 1, '0')) += digits;
    }
    const std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
    // Digits "12" with exponent 3 fill up to four whole digits: "1200".
    if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
    // Digits "125" with exponent 1 split after two digits: "12.5".
    return (digits.substr(0, whole) += separator) += digits.substr(whole);
}

}  // namespace

std::string Str(double value) {
    const DecimalDigits d = ToDecimalDigits(value);
    return (d.negative ? "-" : " ") + unsignedText(d, ".", false);
}

std::string StrZero(double value) {
    const DecimalDigits d = ToDecimalDigits(value);
    return (d.negative ? "-" : " ") + unsignedText(d, ".", true);
}

std::string StrCut(double value, int decimals) { return StrZero(CutDecimal(value, decimals)); }

std::string StrTrimmed(double value) {
    std::string s = Str(value);
    if (s.starts_with(' ')) s.erase(0, 1);
    return s;
}

std::string CStr(double value) { return CStr(value, DecimalSeparator()); }

std::string CStr(double value, std::string_view decimalSeparator) {
    const DecimalDigits d = ToDecimalDigits(value);
    return (d.negative ? "-" : "") + unsignedText(d, decimalSeparator, true);
}

std::string DecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr || *conventions->decimal_point == '\0')
        return ".";
    return conventions->decimal_point;
}

}  // namespace rt
