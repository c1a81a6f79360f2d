#pragma once
// Assignments that are skipped when their arithmetic cannot be evaluated: the target then keeps
// the value it had, and no NaN or infinity is ever stored.
#include <cmath>

namespace refrigerant {

// target := a / b; skipped for b = 0 or a result that is not finite. True when assigned.
inline bool Teile(double a, double b, double& target) {
    if (b == 0) return false;
    const double q = a / b;
    if (!std::isfinite(q)) return false;
    target = q;
    return true;
}

// target := base ^ exponent; skipped for a negative base with a fractional exponent, 0 to a
// negative power, or a result that is not finite. True when assigned.
inline bool Potenz(double base, double exponent, double& target) {
    if (base < 0 && exponent != std::floor(exponent)) return false;
    if (base == 0 && exponent < 0) return false;
    const double p = std::pow(base, exponent);
    if (!std::isfinite(p)) return false;
    target = p;
    return true;
}

// target := value when it is finite.
inline bool Setze(double value, double& target) {
    if (!std::isfinite(value)) return false;
    target = value;
    return true;
}

}  // namespace refrigerant
