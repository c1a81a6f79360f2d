#include "isentropic_compression.h"

#include <cmath>
#include <memory>
#include <vector>

#include "co2_isentropes.h"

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

// A table whose every row gives a vapour state: a temperature, a pressure and a density above 0.
bool Dampfzeilen(const std::vector<Tabellenzeile>& zeilen) {
    if (zeilen.size() < 2) return false;
    for (const Tabellenzeile& z : zeilen)
        if (!(z[0] > 0 && z[1] > 0 && z[6] > 0)) return false;
    return true;
}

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

// The entropies of the table's saturated vapour, formed once for each table read: a year asks for them every hour.
const std::vector<double>& Dampfentropie_der_Tabelle(const std::shared_ptr<const std::vector<Tabellenzeile>>& zeilen) {
    static std::shared_ptr<const std::vector<Tabellenzeile>> gebildet_fuer;
    static std::vector<double> s;
    if (gebildet_fuer != zeilen) {
        s = Dampfentropie(*zeilen);
        gebildet_fuer = zeilen;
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

// The entropy (kJ/(kg K)) of the CO2 table's first line on the scale of the saturated vapour: from the dew point of
// its pressure along that pressure to its temperature, the enthalpy taken as a parabola in the temperature with the
// line's own heat capacity at its end.
std::optional<double> Entropie_des_Bezugs(const std::vector<Tabellenzeile>& zeilen, const std::vector<double>& s,
                                          const CO2_Bezugspunkt& bezug) {
    const std::optional<Taupunkt> tau = Bei(zeilen, s, bezug.p);
    const double T = bezug.t + kKelvin;
    if (!tau || !(T > tau->T)) return std::nullopt;
    // h(T) = h_b + cp_b (T - T_b) + c (T - T_b)^2 through the dew point; ∫ dh / T from the dew point to T_b.
    const double dT = tau->T - T;
    const double c = (tau->h - bezug.h - bezug.cp * dT) / (dT * dT);
    return tau->s + (bezug.cp - 2 * c * T) * std::log(T / tau->T) + 2 * c * (T - tau->T);
}

// A lower bound of the enthalpy at the end of the compression of entropy s1 to p_druck above the saturation table,
// on the single-phase CO2 table, at its critical temperature or above.
std::optional<double> Ueberkritisches_Ende(const Fluid& fluid, const std::vector<Tabellenzeile>& zeilen,
                                           const std::vector<double>& s, double s1, double p_druck) {
    const std::optional<CO2_Bezugspunkt> bezug = CO2_Tabelle_Bezugspunkt();
    if (!bezug) return std::nullopt;
    const std::optional<double> s_bezug = Entropie_des_Bezugs(zeilen, s, *bezug);
    if (!s_bezug) return std::nullopt;
    return CO2_Enthalpie_bei_Entropie(s1 - *s_bezug, p_druck, fluid.Fakten.Gaskuehler->t_kritisch);
}

}  // namespace

std::optional<double> Isentrope_Arbeit(const Fluid& fluid, const Sauggas& saug, double p_druck) {
    const std::vector<Tabellenzeile>& zeilen = *fluid.Zeilen;
    if (!Dampfzeilen(zeilen)) return std::nullopt;
    const std::vector<double>& s = Dampfentropie_der_Tabelle(fluid.Zeilen);
    const std::optional<Taupunkt> ein = Bei(zeilen, s, saug.p_saug);
    const double T1 = saug.t1 + kKelvin;
    if (!ein || !(T1 > 0)) return std::nullopt;
    const double s1 = ein->s + saug.cp * std::log(T1 / ein->T);
    std::optional<double> h2;
    if (const std::optional<Taupunkt> aus = Bei(zeilen, s, p_druck))
        h2 = aus->h + aus->T * (s1 - aus->s);
    else if (fluid.Fakten.Gaskuehler && p_druck > zeilen.back()[1])
        h2 = Ueberkritisches_Ende(fluid, zeilen, s, s1, p_druck);
    if (!h2) return std::nullopt;
    const double w = *h2 - saug.h1;
    if (!std::isfinite(w)) return std::nullopt;
    return w;
}

std::optional<double> Isentrope_Arbeit_ab_Taupunkt(const Fluid& fluid, double p_saug, double dT, double cp,
                                                   double p_druck) {
    const std::vector<Tabellenzeile>& zeilen = *fluid.Zeilen;
    if (!Dampfzeilen(zeilen)) return std::nullopt;
    const std::optional<Taupunkt> tau = Bei(zeilen, Dampfentropie_der_Tabelle(fluid.Zeilen), p_saug);
    if (!tau) return std::nullopt;
    return Isentrope_Arbeit(fluid, {p_saug, tau->h + cp * dT, tau->T - kKelvin + dT, cp}, p_druck);
}

}  // namespace refrigerant
