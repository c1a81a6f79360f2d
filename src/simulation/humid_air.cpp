#include "humid_air.h"

#include "platform/files/file_io.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/val.h"

#include <cmath>
#include <optional>
#include <string>

namespace simulation {

namespace {

constexpr double R_D = 461.5;      // J/(kg K), water vapour
constexpr double R_L = 287.04;     // J/(kg K), dry air
constexpr double r0 = 2501.6;      // kJ/kg, enthalpy of vapour at 0 degC
constexpr double p_ideal = 611.0;  // Pa: from here on the vapour is real steam

// A term count of the file: a whole number from 0 to `max`; false for anything else (1E10 would not
// even fit an int).
bool anzahl(double v, int max, int& out) {
    if (!(v >= 0 && v <= max) || v != std::floor(v)) return false;
    out = static_cast<int>(v);
    return true;
}

// Reads the 118 numbers of the coefficient file in their fixed order. The term counts decide how
// the flat lists of B and b values are spread over their groups. The coefficients are left unread
// (k1 stays 0) when the file is missing or holds fewer numbers, and when an item is not a number or a
// term count does not fit its groups (the file is faulty).
HxErgebnis koeffizienten_lesen(Koeffizienten& out) {
    const int nr = files::FreeFile();
    files::Open_Input(HX_Datei, nr);
    double v[119] = {};
    int count = 0;
    bool nur_Zahlen = true;
    for (std::string item; count < 118 && files::Input(nr, item);) {
        const std::optional<double> zahl = rt::AsNumber(item);
        nur_Zahlen = nur_Zahlen && zahl.has_value();
        v[++count] = zahl.value_or(0);
    }
    files::Close(nr);
    if (count < 118) return HxErgebnis::KoeffizientenFehlen;
    if (!nur_Zahlen) return HxErgebnis::KoeffizientenFehlerhaft;

    Koeffizienten c;
    int i = 1;
    for (int j = 1; j <= 14; ++j) c.k[j] = v[i++];
    for (double& L : c.L) L = v[i++];
    for (double& B0 : c.B0) B0 = v[i++];
    double Bflat[18];
    for (double& B : Bflat) B = v[i++];
    for (double& B9 : c.B9) B9 = v[i++];
    double bflat[4];
    for (double& b : bflat) b = v[i++];
    c.b = v[i++];
    c.I1 = v[i++];
    c.p_c = v[i++];
    c.v_c = v[i++];
    c.T_c = v[i++];
    i += 2;  // carried in the file, not used
    for (int mu = 1; mu <= 8; ++mu) {
        if (!anzahl(v[i++], 3, c.n[mu])) return HxErgebnis::KoeffizientenFehlerhaft;
        for (int nu = 1; nu <= 3; ++nu) c.z[mu][nu] = v[i++];
    }
    for (int mu = 6; mu <= 8; ++mu) {
        if (!anzahl(v[i++], 2, c.m[mu])) return HxErgebnis::KoeffizientenFehlerhaft;
        for (int l = 1; l <= 2; ++l) c.x[mu][l] = v[i++];
    }
    for (int j = 0; j <= 8; ++j) {
        c.cpV[j] = v[i++];
        c.cpL[j] = v[i++];
    }

    int used = 0;
    for (int mu = 1; mu <= 8; ++mu) {
        if (used + c.n[mu] > 18) return HxErgebnis::KoeffizientenFehlerhaft;
        for (int nu = 1; nu <= c.n[mu]; ++nu) c.B[mu][nu] = Bflat[used++];
    }
    used = 0;
    for (int mu = 6; mu <= 8; ++mu) {
        if (used + c.m[mu] > 4) return HxErgebnis::KoeffizientenFehlerhaft;
        for (int l = 1; l <= c.m[mu]; ++l) c.bb[mu][l] = bflat[used++];
    }
    out = c;
    return HxErgebnis::Ok;
}

// Enthalpy relative to 0 degC of a heat-capacity polynomial: sum of c_i t^(i+1) / (i+1).
double enthalpie(const double (&cp)[9], double t) {
    double h = 0;
    for (int j = 8; j >= 0; --j) h = h * t + cp[j] / (j + 1);
    return h * t;
}

// The pressure in bar at which steam of temperature T has the density rho: secant search
// started from the Soave-Redlich-Kwong equation.
double dampfdruck_suche(double T, double rho) {
    const auto& c = modulHX().HX_Koeff;
    const double vt = 1.0 / rho;
    const double theta = T / c.T_c;
    const double alpha = std::pow(1.0 + 1.06019 * (1.0 - std::sqrt(theta)), 2);
    const double pSRK = R_D * T / (vt - 0.00117007) - 1724.55 * alpha / (vt * (vt + 0.00117007));
    double p1 = 0.9 * pSRK / 100000.0;
    double p2 = 1.1 * pSRK / 100000.0;
    auto f = [&](double p) { return 1000.0 * (HX_Dampf_v(T, c.T_c, c.p_c, p) / vt - 1.0); };
    double f1 = f(p1);
    for (int pass = 1; pass <= 10; ++pass) {
        const double f2 = f(p2);
        if (std::fabs(f2 - f1) < 1e-6 || std::fabs(p2 - p1) < 1e-6 || pass == 10) break;
        const double p3 = p2 - f2 * (p2 - p1) / (f2 - f1);
        p1 = p2;
        p2 = p3;
        f1 = f2;
    }
    return p2;
}

}  // namespace

ModulHX& modulHX() {
    static ModulHX state;
    [[maybe_unused]] static const bool registriert = rt::ResetsToDefault(state);
    return state;
}

HxErgebnis HX_Zustand(double phi, double t, double p) {
    ModulHX& m = modulHX();
    if (p == 0) p = 1.01;
    if (phi < 0) phi = 0.01;
    if (phi > 1) phi = 1;

    if (m.HX_Koeff.k[1] == 0 || !m.HX_p_alt || p != *m.HX_p_alt) {
        const HxErgebnis gelesen = koeffizienten_lesen(m.HX_Koeff);
        if (gelesen != HxErgebnis::Ok) {
            m.HX_Koeff.k[1] = 0;  // try again at the next call
            return gelesen;
        }
    }
    if (p < 0 || p > 8.5 || t < -50 || t > 800) return HxErgebnis::AusserhalbBereich;

    const auto& c = m.HX_Koeff;
    const double T = t + 273.15;
    const double Ts = HX_Satt_Temp(p);
    const double ps = T <= Ts ? HX_Dampfdruck(T / c.T_c, 2) : p;
    const double rhoS = 1.0 / HX_Dampf_v(T, c.T_c, c.p_c, ps);
    const double rhoD = phi * rhoS;
    double pD = rhoD * R_D * T;
    if (pD >= p_ideal) pD = 100000.0 * dampfdruck_suche(T, rhoD);

    const double pL = 100000.0 * p - pD;
    const double rhoL = pL / (R_L * T);
    const double x = rhoD / rhoL;
    const double hL = enthalpie(c.cpL, t);
    double h;
    if (pD < p_ideal) {
        h = hL + x * (r0 + enthalpie(c.cpV, t));
    } else {
        double beta = m.beta;
        h = hL + x * HX_Dampf_h(T, beta, pD / 100000.0);
    }
    if (!std::isfinite(x) || !std::isfinite(h)) return HxErgebnis::AusserhalbBereich;
    m.HX_x = 1000.0 * x;
    m.HX_h = h;
    m.HX_p_alt = p;
    return HxErgebnis::Ok;
}

}  // namespace simulation
