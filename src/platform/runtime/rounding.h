#pragma once
// Whole-number functions of the original language, its 16-bit integers and the display roundings.
// All of them work on strict IEEE doubles: Int(100 * 0.58) is 57, because 100 * 0.58 is 57.99999999999999.
#include <cstdint>
#include <stdexcept>

namespace rt {

// The next whole number below or equal (towards minus infinity): Int(-2.5) = -3.
double Int(double value);

// The whole part (towards zero): Fix(-2.5) = -2.
double Fix(double value);

// The original's overflow error: a value that does not fit the integer type.
struct Overflow : std::overflow_error {
    Overflow() : std::overflow_error("Overflow") {}
};

// To a 16-bit integer, rounding halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2).
// Throws Overflow when the rounded value lies outside -32768 to 32767 or the value is not a number.
std::int16_t CInt(double value);

// Assignment of a number to a 16-bit integer field: the field takes CInt(value). A value that does
// not fit leaves the field unchanged and gives false, as the failing statement is skipped.
bool StoreInt16(std::int16_t& field, double value);

// Display roundings: two decimals Int((x + 0.005) * 100) / 100, one decimal Int(10 * (x + 0.05)) / 10.
double Round2(double x);
double Round1(double x);

// Cuts to a count of decimals without adding a half: Int(x * 10^decimals) / 10^decimals.
double Cut(double x, int decimals);

// The cut of a printed figure: the decimal value cut to a count of decimals, not a binary neighbour of it below
// (CutDecimal(2.58, 2) is 2.58 where Cut gives 2.57, for 100 * 2.58 is 257.99999999999997); the value is first
// rounded four decimals further. Like Int, it goes towards minus infinity: CutDecimal(-5.714, 2) is -5.72.
double CutDecimal(double x, int decimals);

}  // namespace rt
