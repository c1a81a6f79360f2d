#include "isentropic_compression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "co2_isentropes.h"

namespace refrigerant {

namespace {

constexpr double kKelvin = 273.15;
// bar · m3/kg in kJ/kg
constexpr double kBar_m3 = 100;

// The saturated vapour at a dew-point pressure: its temperature (K), enthalpy and entropy (kJ/kg, kJ/(kg K)), and
// the least its specific volume can be (m3/kg): the table's densities are cut to 0.01.
struct Taupunkt {
    double T = 0;
    double h = 0;
    double s = 0;
    double v_min = 0;
};

// A table whose every row gives a vapour state: a temperature, a pressure and a density above 0.
// Found once for each table read, since a year asks every hour.
bool Dampfzeilen(const std::shared_ptr<const std::vector<Tabellenzeile>>& zeilen) {
    static std::shared_ptr<const std::vector<Tabellenzeile>> gefunden_fuer;
    static bool dampf = false;
    if (gefunden_fuer != zeilen) {
        dampf = zeilen->size() >= 2 && std::all_of(zeilen->begin(), zeilen->end(), [](const Tabellenzeile& z) {
                    return z[0] > 0 && z[1] > 0 && z[6] > 0;
                });
        gefunden_fuer = zeilen;
    }
    return dampf;
}

// How the dew line is read between the table's rows.
enum class Lesart {
    // Linear in the pressure, p v'' / T the mean of the two rows: as the transcritical bound joins the CO2 table.
    Tabelle,
    // For a bound that lies below the truth: the saturation temperature linear in the pressure's logarithm
    // (Clausius-Clapeyron), h'' linear in the temperature, s'' by T ds = dh - v dp from the row below, p v'' / T
    // linear in the pressure's logarithm too and taken at the density the table cut to 0.01 plus 0.01: between two
    // rows dh'' - T ds'' comes to v'' dp, with no more volume than the vapour has.
    Untergrenze,
};

constexpr double kDichte_geschnitten = 0.01;  // kg/m3: the table's densities are cut to it

// p v'' / T (kJ/(kg K)) of a row, and its mean over two rows.
double pv_T(const Tabellenzeile& z, Lesart lesart) {
    return kBar_m3 * z[1] / (z[6] + (lesart == Lesart::Untergrenze ? kDichte_geschnitten : 0)) / z[0];
}
double pv_T(const Tabellenzeile& a, const Tabellenzeile& b, Lesart lesart) {
    return (pv_T(a, lesart) + pv_T(b, lesart)) / 2;
}

// The entropy of the saturated vapour of every row against the first row's, and the logarithm of each row's
// pressure over the row before's (0 for the first row). Between two rows h'' and the temperature run linearly and
// p v'' / T (nearly R for a vapour far from its critical point) changes little, so that ∫ dh''/T = Δh''/ΔT · ln(T2/T1)
// and ∫ v'' dp/T = mean(p v''/T) · ln(p2/p1).
struct Dampfentropie {
    std::vector<double> s, ln_p;
    Dampfentropie(const std::vector<Tabellenzeile>& zeilen, Lesart lesart) : s{0}, ln_p{0} {
        for (std::size_t i = 1; i < zeilen.size(); ++i) {
            const Tabellenzeile& a = zeilen[i - 1];
            const Tabellenzeile& b = zeilen[i];
            const double dh = (b[4] - a[4]) / (b[0] - a[0]) * std::log(b[0] / a[0]);
            ln_p.push_back(std::log(b[1] / a[1]));
            s.push_back(s.back() + dh - pv_T(a, b, lesart) * ln_p.back());
        }
    }
};

// The saturated vapour's entropies of a table, in one reading: formed once for each table read, since a year asks for
// them every hour.
class Dampflinie {
public:
    Dampflinie(const std::shared_ptr<const std::vector<Tabellenzeile>>& zeilen, Lesart lesart)
        : zeilen_(*zeilen), lesart_(lesart), d_(Gebildet(zeilen, lesart)), s_(d_.s) {}

    // The saturated vapour at the dew-point pressure p between the two rows that bracket it; none outside the table
    // or where a row gives no vapour state (a density or pressure of 0).
    std::optional<Taupunkt> Bei(double p) const {
        // The dew pressures rise from row to row: the first row at or above p closes the bracket.
        const auto oben = std::lower_bound(zeilen_.begin() + 1, zeilen_.end(), p,
                                           [](const Tabellenzeile& z, double q) { return z[1] < q; });
        if (oben == zeilen_.end()) return std::nullopt;
        const std::size_t i = static_cast<std::size_t>(oben - zeilen_.begin());
        const Tabellenzeile& a = zeilen_[i - 1];
        const Tabellenzeile& b = *oben;
        if (!(p >= a[1]) || !(b[1] > a[1])) return std::nullopt;
        if (lesart_ == Lesart::Tabelle) {
            const double r = (p - a[1]) / (b[1] - a[1]);
            return Taupunkt{a[0] + r * (b[0] - a[0]), a[4] + r * (b[4] - a[4]), s_[i - 1] + r * (s_[i] - s_[i - 1]),
                            V_min(a, b, r)};
        }
        const double ln_p = std::log(p / a[1]);
        const double r = ln_p / d_.ln_p[i];
        const double T = a[0] + r * (b[0] - a[0]);
        const double dh_dT = (b[4] - a[4]) / (b[0] - a[0]);
        const double pv_T_a = pv_T(a, lesart_);
        const double pv_T_p = pv_T_a + r * (pv_T(b, lesart_) - pv_T_a);
        return Taupunkt{T, a[4] + dh_dT * (T - a[0]),
                        s_[i - 1] + dh_dT * std::log(T / a[0]) - (pv_T_a + pv_T_p) / 2 * ln_p, V_min(a, b, r)};
    }

private:
    // The least specific volume of the vapour a ratio r of the way from row a to row b (m3/kg).
    static double V_min(const Tabellenzeile& a, const Tabellenzeile& b, double r) {
        return 1 / (a[6] + r * (b[6] - a[6]) + kDichte_geschnitten);
    }

    static const Dampfentropie& Gebildet(const std::shared_ptr<const std::vector<Tabellenzeile>>& zeilen,
                                         Lesart lesart) {
        static std::pair<std::shared_ptr<const std::vector<Tabellenzeile>>, std::optional<Dampfentropie>> gebildet[2];
        auto& [fuer, d] = gebildet[lesart == Lesart::Tabelle ? 0 : 1];
        if (fuer != zeilen || !d) {
            d.emplace(*zeilen, lesart);
            fuer = zeilen;
        }
        return *d;
    }

    const std::vector<Tabellenzeile>& zeilen_;
    Lesart lesart_;
    const Dampfentropie& d_;
    const std::vector<double>& s_;
};

// The entropy (kJ/(kg K)) of the CO2 table's first line on the scale of the saturated vapour: from the dew point of
// its pressure along that pressure to its temperature, the enthalpy taken as a parabola in the temperature with the
// line's own heat capacity at its end.
std::optional<double> Entropie_des_Bezugs(const Dampflinie& linie, const CO2_Bezugspunkt& bezug) {
    const std::optional<Taupunkt> tau = linie.Bei(bezug.p);
    const double T = bezug.t + kKelvin;
    if (!tau || !(T > tau->T)) return std::nullopt;
    // h(T) = h_b + cp_b (T - T_b) + c (T - T_b)^2 through the dew point; ∫ dh / T from the dew point to T_b.
    const double dT = tau->T - T;
    const double c = (tau->h - bezug.h - bezug.cp * dT) / (dT * dT);
    return tau->s + (bezug.cp - 2 * c * T) * std::log(T / tau->T) + 2 * c * (T - tau->T);
}

// CO2's vapour superheated by dT (K) from its dew point at t0 (°C) below -35 °C has a mean heat capacity of at least
// this (kJ/(kg K)): at -55 to -35 °C and up to 20 K the equation of state gives it 0.898 to 1.03, the least at the
// coldest dew point and the largest superheat (0.957 at -45 °C and 20 K). The method's heat capacity, which rises
// slowly with the temperature, lies above the gas's at -40 °C and below (0.974 against 0.898 at -55 °C and 20 K), and
// under it above -40 °C: there no bound is needed.
double CO2_Waermekapazitaet_mindestens(double t0, double dT) {
    if (t0 >= -35) return std::numeric_limits<double>::infinity();
    return 0.91 + 0.0065 * (t0 + 55) - 0.001 * dT;
}

// The entropy of the saturated vapour at the dew-point pressure p: as the line reads it, but within the table's last
// row span, close under the critical point, where p v''/T falls by a fifth within the row and its mean over the row
// overstates the entropy (T ds = dh - v dp), with the row below's p v''/T, the largest of the span (it falls along
// the dew line). None outside the table.
std::optional<double> Dampfentropie_nah_am_kritischen_Punkt(const Dampflinie& linie,
                                                           const std::vector<Tabellenzeile>& zeilen, double p) {
    const std::optional<Taupunkt> tau = linie.Bei(p);
    if (!tau) return std::nullopt;
    const Tabellenzeile& a = zeilen[zeilen.size() - 2];
    if (!(p > a[1])) return tau->s;
    const std::optional<Taupunkt> unten = linie.Bei(a[1]);
    if (!unten) return std::nullopt;
    const double dh_T = tau->T > a[0] ? (tau->h - a[4]) / (tau->T - a[0]) * std::log(tau->T / a[0]) : 0;
    return std::min(tau->s, unten->s + dh_T - pv_T(a, Lesart::Tabelle) * std::log(p / a[1]));
}

// The isentropic work above the saturation table, where CO2 is compressed to a gas-cooler pressure p_druck: the end
// on the single-phase CO2 table, at its critical temperature or above, joined to the saturation table as it reads.
// The suction gas is the cycle's, at its temperature t1, its superheat taken with no more heat capacity than the gas
// has at the least (below that, its enthalpy lowered with it).
std::optional<double> Ueberkritisch(const Fluid& fluid, const Sauggas& saug, double p_druck) {
    const Dampflinie linie(fluid.Zeilen, Lesart::Tabelle);
    const std::optional<Taupunkt> ein = linie.Bei(saug.p_saug);
    const double T1 = saug.t1 + kKelvin;
    const std::optional<CO2_Bezugspunkt> bezug = CO2_Tabelle_Bezugspunkt();
    if (!ein || !(T1 > 0) || !bezug) return std::nullopt;
    const std::optional<double> s_bezug = Entropie_des_Bezugs(linie, *bezug);
    const std::optional<double> s_tau = Dampfentropie_nah_am_kritischen_Punkt(linie, *fluid.Zeilen, saug.p_saug);
    if (!s_bezug || !s_tau) return std::nullopt;
    const double cp = std::min(saug.cp, CO2_Waermekapazitaet_mindestens(ein->T - kKelvin, saug.dT));
    const double h1 = saug.h1 - (saug.cp - cp) * saug.dT;
    const double s1 = *s_tau + cp * std::log(T1 / ein->T);
    const std::optional<double> h2 =
        CO2_Enthalpie_bei_Entropie(s1 - *s_bezug, p_druck, fluid.Fakten.Gaskuehler->t_kritisch);
    if (!h2 || !std::isfinite(*h2 - h1)) return std::nullopt;
    return *h2 - h1;
}

// The isentropic work within the saturation table, to p_ende (bar), read as the cycle reads the table, from the
// suction gas of h1 and t1: the gas's enthalpy at the end no less than the dew point's there plus T_dew (s1 - s'').
// Read linearly between the rows it can lie above the equation of state's work: most at small lifts inside one row
// (ammonia at -72 °C 18 %, where the table's densities, cut to 0.01, miss a tenth of the vapour's; close under the
// critical point 10 to 15 %; a blend's dew line, whose rows span a third of its pressure, a tenth). Over a small lift
// with a large superheat it can lie at 0 or below.
std::optional<double> Wie_der_Kreislauf(const Fluid& fluid, const Sauggas& saug, double p_ende) {
    const Dampflinie linie(fluid.Zeilen, Lesart::Tabelle);
    const std::optional<Taupunkt> ein = linie.Bei(saug.p_saug);
    const std::optional<Taupunkt> aus = linie.Bei(p_ende);
    const double T1 = saug.t1 + kKelvin;
    if (!ein || !aus || !(T1 > 0)) return std::nullopt;
    const double s1 = ein->s + saug.cp * std::log(T1 / ein->T);
    const double w = aus->h + aus->T * (s1 - aus->s) - saug.h1;
    if (!std::isfinite(w)) return std::nullopt;
    return w;
}

// The isentropic work within the saturation table, to p_ende (bar), read for a bound under the truth (Untergrenze),
// from the suction gas superheated by dT over its dew point: the gas's enthalpy at the end no less than the dew
// point's there plus T_dew (s1 - s''), and where it ends superheated, above its dew point, no less than the suction
// gas's plus v'' (p_ende - p_saug): along the isentrope dh = v dp, the gas's volume no less than the saturated
// vapour's at the end pressure (a large superheat over a small lift ends far above the dew point).
std::optional<double> Untergrenze(const Fluid& fluid, const Sauggas& saug, double p_ende) {
    const Dampflinie linie(fluid.Zeilen, Lesart::Untergrenze);
    const std::optional<Taupunkt> ein = linie.Bei(saug.p_saug);
    const std::optional<Taupunkt> aus = linie.Bei(p_ende);
    if (!ein || !aus || !(ein->T + saug.dT > 0)) return std::nullopt;
    const double h1 = ein->h + saug.cp * saug.dT;
    const double s1 = ein->s + saug.cp * std::log((ein->T + saug.dT) / ein->T);
    double h2 = aus->h + aus->T * (s1 - aus->s);
    if (s1 >= aus->s) h2 = std::max(h2, h1 + kBar_m3 * aus->v_min * (p_ende - saug.p_saug));
    if (!std::isfinite(h2 - h1)) return std::nullopt;
    return h2 - h1;
}

// The method's heat capacity of the suction gas lies up to 18 % above the gas's own (isobutane from -35 to 15 °C,
// ammonia at -75 °C 16 %), and the isentropic work rises with the heat capacity its superheat is taken with: the
// bound under the truth takes the superheat with the method's heat capacity divided by 1.2.
constexpr double kWaermekapazitaet_hoechstens_ueber = 1.2;

}  // namespace

Sauggas Sauggas_des_Kreises(const Kreislauf& k, double T0) {
    const double cp = k.Stoffwerte.cpDa_Ueberh;
    const double tSaug = k.Kreis_Vorgabe.tSaugEnd;
    const double dT = tSaug - (T0 - kKelvin);
    return {k.Satt_t0.p0, k.Satt_t0.hDa_t0 + cp * dT, tSaug + (k.Satt_t0.T_Tau - T0), cp, dT};
}

std::optional<double> Isentrope_Arbeit(const Fluid& fluid, const Sauggas& saug, double p_druck) {
    const std::vector<Tabellenzeile>& zeilen = *fluid.Zeilen;
    if (!Dampfzeilen(fluid.Zeilen)) return std::nullopt;
    const double p_letzte = zeilen.back()[1];
    if (p_druck > p_letzte && fluid.Fakten.Gaskuehler) return Ueberkritisch(fluid, saug, p_druck);
    // The bound as the cycle reads the table where it lies above 0, no higher than the one read for a bound under
    // the truth; otherwise (a small lift with a large superheat) that one.
    const double p_ende = std::min(p_druck, p_letzte);
    const std::optional<double> gelesen = Wie_der_Kreislauf(fluid, saug, p_ende);
    Sauggas unter_der_Wahrheit = saug;
    unter_der_Wahrheit.cp = saug.cp / kWaermekapazitaet_hoechstens_ueber;
    const std::optional<double> unter = Untergrenze(fluid, unter_der_Wahrheit, p_ende);
    if (!gelesen || !(*gelesen > 0)) return unter;
    return unter && *unter < *gelesen ? unter : gelesen;
}

std::optional<double> Isentrope_Arbeit_ab_Taupunkt(const Fluid& fluid, double p_saug, double dT, double cp,
                                                   double p_druck) {
    if (!Dampfzeilen(fluid.Zeilen)) return std::nullopt;
    const std::optional<Taupunkt> tau = Dampflinie(fluid.Zeilen, Lesart::Tabelle).Bei(p_saug);
    if (!tau) return std::nullopt;
    return Isentrope_Arbeit(fluid, {p_saug, tau->h + cp * dT, tau->T - kKelvin + dT, cp, dT}, p_druck);
}

}  // namespace refrigerant
