#pragma once
// The efficiency classes of condenser and evaporator fans. A class stands for a reference ratio R: the heat
// flow of the heat exchanger at reference conditions per kW of fan power. The fan power of a class is that
// heat flow by R, cut to two decimals; a typed power belongs to the best class whose power it does not exceed,
// so a class's own power gives that class back.
#include <array>
#include <optional>
#include <string>

namespace rules {

// The classes from the best to the worst, and their reference ratios.
inline constexpr std::array<const char*, 7> kFanClasses{"A+", "A", "B", "C", "D", "E", "F"};
inline constexpr std::array<double, 7> kCondenserRatios{226, 169, 109, 69, 49, 37, 26};
inline constexpr std::array<double, 7> kEvaporatorRatios{73, 47, 35, 25, 18, 13, 9.5};

// The class that stands for a class text that is none of the seven.
inline constexpr std::size_t kClassB = 2;

// The place of a class text (blanks around it ignored, capitals only) in kFanClasses; nothing for any other.
std::optional<std::size_t> ClassIndex(const std::string& text);

// The condenser's heat flow at reference conditions, Q0 (1 + 1/COP) 15/dtc (kW, COP, K); nothing for a COP or
// a temperature difference of 0.
std::optional<double> CondenserReference(double Q0, double COP, double dtc);
// The evaporator's, Q0 (s/4.5)^0.5 8/(1.25 dte) (kW, fin spacing mm, K); nothing for a difference of 0 or a
// negative fin spacing.
std::optional<double> EvaporatorReference(double Q0, double s, double dte);

// The fan power of the class with ratio R, cut to two decimals; 0 when the heat flow cannot be formed.
double FanPower(const std::optional<double>& reference, double R);

// The class of a typed power: the best class whose fan power is at least the typed one. "F" for a power of 0
// or below, one above every class's power, or a heat flow that cannot be formed.
std::string ClassOfPower(const std::optional<double>& reference, const std::array<double, 7>& ratios, double power);

}  // namespace rules
