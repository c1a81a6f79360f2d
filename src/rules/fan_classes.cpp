/*
 * Turns a heat exchanger's reference heat flow into fan powers per class and back:
 * CondenserReference or EvaporatorReference forms the heat flow, FanPower divides it by a class
 * ratio, and ClassOfPower compares a typed power against those same cut powers from best to worst,
 * so both directions agree.
 */
#include "fan_classes.h"

#include <cmath>

#include "platform/runtime/rounding.h"
#include "platform/runtime/text_functions.h"

namespace rules {

std::optional<std::size_t> ClassIndex(const std::string& text) {
    const std::string klasse = rt::Trim(text);
    for (std::size_t i = 0; i < kFanClasses.size(); ++i)
        if (klasse == kFanClasses[i]) return i;
    return std::nullopt;
}

std::optional<double> CondenserReference(double Q0, double COP, double dtc) {
    if (COP == 0 || dtc == 0) return std::nullopt;
    return Q0 * (1 + 1 / COP) * (15 / dtc);
}

std::optional<double> EvaporatorReference(double Q0, double s, double dte) {
    if (dte == 0 || s < 0) return std::nullopt;
    return Q0 * std::sqrt(s / 4.5) * 8 / (1.25 * dte);
}

double FanPower(const std::optional<double>& reference, double R) {
    return reference ? rt::Cut(*reference / R, 2) : 0;
}

std::string ClassOfPower(const std::optional<double>& reference, const std::array<double, 7>& ratios, double power) {
    if (!reference || power <= 0) return kFanClasses.back();
    // With a 20 kW heat flow and the condenser ratios, A+ gives 0.08 and A gives 0.11, so a typed
    // 0.11 returns "A".
    for (std::size_t i = 0; i < ratios.size(); ++i)
        if (power <= FanPower(reference, ratios[i])) return kFanClasses[i];
    return kFanClasses.back();
}

}  // namespace rules
