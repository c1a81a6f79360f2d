#include "isentropic_compression.h"

#include <cmath>
#include <vector>

namespace refrigerant {

namespace {

constexpr double kKelvin = 273.15;
// bar · m3/kg in kJ/kg
constexpr double kBar_m3 = 100;

// The saturated vapour at a dew-point pressure: its temperature (K), enthalpy and entropy (kJ/kg, kJ/(kg K)).
struct Taupunkt {
    double T = 0;
    double h = 0;
    double s = 0;
};

// The entropy of the saturated vapour of every row against the first row's. Between two rows h'' and the
// temperature run linearly and p v'' / T (nearly R for a vapour far from its critical point) changes little, so
// that ∫ dh''/T = Δh''/ΔT · ln(T2/T1) and ∫ v'' dp/T = mean(p v''/T) · ln(p2/p1).
std::vector<double> Dampfentropie(const std::vector<Tabellenzeile>& zeilen) {
    std::vector<double> s{0};
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const Tabellenzeile& a = zeilen[i - 1];
        const Tabellenzeile& b = zeilen[i];
        const double dh = (b[4] - a[4]) / (b[0] - a[0]) * std::log(b[0] / a[0]);
        const double pv_T = (kBar_m3 * a[1] / a[6] / a[0] + kBar_m3 * b[1] / b[6] / b[0]) / 2;
        s.push_back(s.back() + dh - pv_T * std::log(b[1] / a[1]));
    }
    return s;
}

// The saturated vapour at the dew-point pressure p, linear between the two rows that bracket it; none outside the
// table or where a row gives no vapour state (a density or pressure of 0).
std::optional<Taupunkt> Bei(const std::vector<Tabellenzeile>& zeilen, const std::vector<double>& s, double p) {
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const Tabellenzeile& a = zeilen[i - 1];
        const Tabellenzeile& b = zeilen[i];
        if (p < a[1] || p > b[1]) continue;
        if (!(b[1] > a[1])) return std::nullopt;
        const double r = (p - a[1]) / (b[1] - a[1]);
        return Taupunkt{a[0] + r * (b[0] - a[0]), a[4] + r * (b[4] - a[4]), s[i - 1] + r * (s[i] - s[i - 1])};
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> Isentrope_Arbeit(const Fluid& fluid, const Sauggas& saug, double p_druck) {
    const std::vector<Tabellenzeile>& zeilen = *fluid.Zeilen;
    if (zeilen.size() < 2) return std::nullopt;
    for (const Tabellenzeile& z : zeilen)
        if (!(z[0] > 0 && z[1] > 0 && z[6] > 0)) return std::nullopt;
    const std::vector<double> s = Dampfentropie(zeilen);
    const std::optional<Taupunkt> ein = Bei(zeilen, s, saug.p_saug);
    const std::optional<Taupunkt> aus = Bei(zeilen, s, p_druck);
    const double T1 = saug.t1 + kKelvin;
    if (!ein || !aus || !(T1 > 0)) return std::nullopt;
    const double s1 = ein->s + saug.cp * std::log(T1 / ein->T);
    const double w = aus->h + aus->T * (s1 - aus->s) - saug.h1;
    if (!std::isfinite(w)) return std::nullopt;
    return w;
}

}  // namespace refrigerant
