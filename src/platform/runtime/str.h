#pragma once
// The original language's two number-to-text forms.
// Both write up to 15 significant digits, no trailing zeros and no digit grouping; a value of
// 1E+15 and above or below 1E-04 in magnitude is written with an exponent (" 1E+16", " 1.5E-07").
// A value that is not finite never reaches a text: it is written as 0.
#include <string>
#include <string_view>

namespace rt {

// The Str form: "." as decimal point whatever the locale, a blank before a value that is not
// negative, no 0 before the point of a value between -1 and 1: " 12.5", " .5", "-.5", " 0".
std::string Str(double value);

// The Str form without its leading blank: "12.5", ".5", "-.5".
std::string StrTrimmed(double value);

// A figure as the program prints it: the Str form with a 0 before the point of a value between -1 and 1:
// " 12.5", " 0.5", "-0.5", " 0".
std::string StrZero(double value);

// A figure as the protocol and the diagram both print it: its decimal value cut to `decimals` (CutDecimal), in the
// StrZero form: StrCut(2.58, 2) is " 2.58", StrCut(0.057, 2) is " 0.05".
std::string StrCut(double value, int decimals);

// The regional form (a number assigned to a caption or joined to a text): the decimal separator
// of the process locale, no leading blank, a 0 before the separator of a value between -1 and 1:
// "12,5", "0,5", "-0,5" where the locale writes a comma.
std::string CStr(double value);
std::string CStr(double value, std::string_view decimalSeparator);

// The decimal separator of the process locale (LC_NUMERIC), read without changing the locale.
std::string DecimalSeparator();

}  // namespace rt
