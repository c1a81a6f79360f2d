#include "co2_isentropes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "co2_table.h"
#include "number_file.h"

namespace refrigerant {

namespace {

constexpr std::size_t kSpalten = 6;
constexpr double kKelvin = 273.15;
// bar · m3/kg in kJ/kg
constexpr double kBar_m3 = 100;

// One line of the table at its temperature: pressure (bar), enthalpy (kJ/kg), specific volume (m3/kg) and entropy
// (kJ/(kg K)).
struct Zustand {
    double p = 0;
    double h = 0;
    double v = 0;
    double s = 0;
};

// The lines of one temperature (°C), in rising pressure.
struct Isotherme {
    double t = 0;
    std::vector<Zustand> zustaende;
};

// The table with the entropy of every line, for one reading of the file. Empty where the table is not the grid the
// entropy can be formed on: temperatures that rise from block to block, each block starting at the table's first
// pressure and rising in pressure, volumes above 0.
struct Entropiebild {
    std::shared_ptr<const std::vector<double>> zahlen;
    std::vector<Isotherme> isothermen;
    CO2_Bezugspunkt bezug;
};

// ∫ v dp (kJ/kg) from the state a to the pressure p of the volume v, the volume taken as A + B / p between them:
// exact for a gas (B) as for a liquid (A), and close between.
double Volumenarbeit(const Zustand& a, double v, double p) {
    const double B = (a.v - v) / (1 / a.p - 1 / p);
    const double A = v - B / p;
    return kBar_m3 * (A * (p - a.p) + B * std::log(p / a.p));
}

// The entropy gained at the temperature T (K) from the state a to the state of h, v, p: (dh - v dp) / T.
double Entropie_entlang_Isotherme(const Zustand& a, double h, double v, double p, double T) {
    if (p == a.p) return (h - a.h) / T;
    return (h - a.h - Volumenarbeit(a, v, p)) / T;
}

std::vector<Isotherme> Isothermen(const std::vector<double>& z) {
    std::vector<Isotherme> bloecke;
    for (std::size_t i = 0; i + kSpalten <= z.size(); i += kSpalten) {
        const double t = z[i], p = z[i + 1], h = z[i + 2], v = z[i + 3];
        if (t == 0 || p == 0 || h == 0) break;  // end line
        if (!(v > 0) || !(t + kKelvin > 0)) return {};
        if (bloecke.empty() || t != bloecke.back().t) {
            if (!bloecke.empty() && !(t > bloecke.back().t)) return {};
            bloecke.push_back({t, {}});
        }
        std::vector<Zustand>& linien = bloecke.back().zustaende;
        if (!linien.empty() && !(p > linien.back().p)) return {};
        linien.push_back({p, h, v, 0});
    }
    return bloecke;
}

// The entropy of every line, 0 at the first: along the first pressure, which every temperature starts at, the heat
// capacity taken constant between two temperatures (ds = dh / T); then up each temperature.
bool Entropien(std::vector<Isotherme>& bloecke) {
    const double p0 = bloecke.front().zustaende.front().p;
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        Isotherme& iso = bloecke[i];
        if (iso.zustaende.front().p != p0) return false;
        const double T = iso.t + kKelvin;
        if (i > 0) {
            const Isotherme& davor = bloecke[i - 1];
            const double T_davor = davor.t + kKelvin;
            const Zustand& a = davor.zustaende.front();
            iso.zustaende.front().s =
                a.s + (iso.zustaende.front().h - a.h) / (T - T_davor) * std::log(T / T_davor);
        }
        for (std::size_t j = 1; j < iso.zustaende.size(); ++j) {
            const Zustand& a = iso.zustaende[j - 1];
            Zustand& b = iso.zustaende[j];
            b.s = a.s + Entropie_entlang_Isotherme(a, b.h, b.v, b.p, T);
        }
        for (const Zustand& z : iso.zustaende)
            if (!std::isfinite(z.s)) return false;
    }
    return true;
}

const Entropiebild& Bild() {
    static Entropiebild bild;
    const auto zahlen = Zahlen_der_Datei(CO2_Tabellendatei, kSpalten);
    if (bild.zahlen == zahlen) return bild;
    bild = Entropiebild{};
    bild.zahlen = zahlen;
    if (!zahlen) return bild;
    std::vector<Isotherme> bloecke = Isothermen(*zahlen);
    if (bloecke.empty() || !Entropien(bloecke)) return bild;
    const std::vector<double>& z = *zahlen;
    bild.bezug = {z[0], z[1], z[2], z[4]};
    bild.isothermen = std::move(bloecke);
    return bild;
}

// The state of a temperature at the pressure p, linear between the two lines about it; none outside its pressures.
std::optional<Zustand> Bei_Druck(const Isotherme& iso, double p) {
    const std::vector<Zustand>& z = iso.zustaende;
    const auto oben = std::lower_bound(z.begin(), z.end(), p, [](const Zustand& a, double q) { return a.p < q; });
    if (oben == z.end()) return std::nullopt;
    if (oben->p == p) return *oben;
    if (oben == z.begin()) return std::nullopt;
    const Zustand& a = *(oben - 1);
    const double r = (p - a.p) / (oben->p - a.p);
    const double h = a.h + r * (oben->h - a.h), v = a.v + r * (oben->v - a.v);
    return Zustand{p, h, v, a.s + Entropie_entlang_Isotherme(a, h, v, p, iso.t + kKelvin)};
}

}  // namespace

std::optional<CO2_Bezugspunkt> CO2_Tabelle_Bezugspunkt() {
    const Entropiebild& bild = Bild();
    if (bild.isothermen.empty()) return std::nullopt;
    return bild.bezug;
}

std::optional<double> CO2_Enthalpie_bei_Entropie(double s, double p, double t_ab) {
    const std::vector<Isotherme>& iso = Bild().isothermen;
    auto erste = std::lower_bound(iso.begin(), iso.end(), t_ab, [](const Isotherme& a, double t) { return a.t < t; });
    if (erste == iso.end()) return std::nullopt;
    // The entropy rises with the temperature at any one pressure: the last temperature at which it is no higher than s.
    std::size_t unten = 0, oben = static_cast<std::size_t>(iso.end() - erste);
    std::optional<Zustand> gefunden;
    std::size_t bei = 0;
    while (unten < oben) {
        const std::size_t mitte = (unten + oben) / 2;
        const std::optional<Zustand> z = Bei_Druck(*(erste + mitte), p);
        if (!z) return std::nullopt;
        if (z->s <= s) {
            gefunden = z;
            bei = mitte;
            unten = mitte + 1;
        } else {
            oben = mitte;
        }
    }
    // Below the first temperature, or above the last one's entropy: outside the table.
    if (!gefunden || bei + 1 == static_cast<std::size_t>(iso.end() - erste)) return std::nullopt;
    // On an isobar dh = T ds with T rising in s: the tangent at the temperature below lies under the enthalpy.
    const double T = (erste + bei)->t + kKelvin;
    const double h = gefunden->h + T * (s - gefunden->s);
    if (!std::isfinite(h)) return std::nullopt;
    return h;
}

}  // namespace refrigerant
