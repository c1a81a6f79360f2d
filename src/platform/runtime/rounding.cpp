/*
 * The language's whole-number functions are thin wrappers over <cmath>. CInt adds the 16-bit range
 * check, which StoreInt16 turns into false, and the display cuts and roundings all go through Int,
 * so they move towards minus infinity.
 */
#include "rounding.h"

#include <cmath>

namespace rt {

double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

std::int16_t CInt(double value) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, for which every comparison is false, also
    // throws.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw Overflow();
    return static_cast<std::int16_t>(rounded);
}

bool StoreInt16(std::int16_t& field, double value) {
    try {
        field = CInt(value);
        return true;
    } catch (const Overflow&) {
        return false;
    }
}

double Round2(double x) { return Int((x + 0.005) * 100) / 100; }

double Round1(double x) { return Int(10 * (x + 0.05)) / 10; }

namespace {

double Scale(int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return scale;
}

}  // namespace

double Cut(double x, int decimals) {
    const double scale = Scale(decimals);
    return Int(x * scale) / scale;
}

double CutDecimal(double x, int decimals) {
    const double scale = Scale(decimals);
    // CutDecimal(2.58, 2): 257.99999999999997 * 1e4 rounds to 2580000, which gives 258 and then
    // 2.58.
    return Int(std::nearbyint(x * scale * 1e4) / 1e4) / scale;
}

}  // namespace rt
