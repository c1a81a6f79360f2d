/*
 * Estimates a compressor's discharge temperature. Verd_Endtemp takes the polytropic end
 * temperature and scales its rise over tc_K by the type efficiency and a size factor of the design
 * (Verd_Groesse_Faktor, Bauart). It then weighs that rise by a pressure-ratio and
 * pressure-difference term and adds a rise for tc_K above 318 K.
 */
#include "compressor_model.h"

#include "guarded_math.h"

namespace refrigerant {

namespace {

double Typ_Wirkungsgrad(int16_t typ) {
    switch (typ) {
        case 2: return 0.91;
        case 3: return 0.905;   // scroll
        case 4: return 0.925;   // turbo
        case 5: return 0.902;   // rolling piston
        default: return 0.9;
    }
}

struct Bauart_Konstanten {
    double a, b;  // size factor 1 / (a - 1 / (b x))
    double f_c;   // factor on the temperature rise
};

Bauart_Konstanten Bauart(int16_t bauart) {
    switch (bauart) {
        case 1: return {0.935, 45, 0.98};
        case 0:
        case 2: return {0.905, 48, 1};
        case 3: return {0.885, 45, 1.02};
        default: return {0.905, 17, 1};
    }
}

}  // namespace

double Verd_Groesse_Faktor(int16_t bauart, double x) {
    const Bauart_Konstanten k = Bauart(bauart);
    double faktor = 1;
    double kehr = 0;
    // For example, design 1 at x = 10 gives 1 / (0.935 - 1 / 450) ≈ 1.072, and for large x the
    // factor tends to 1 / a.
    if (Teile(1, k.b * x, kehr)) {
        const double nenner = k.a - kehr;
        // Below 1 / (a b) kW the formula has no positive value; such a compressor gets the upper limit.
        if (nenner <= 0) return 1.52;
        Teile(1, nenner, faktor);
    }
    if (faktor > 1.52) faktor = 1.52;
    return faktor;
}

double Bauart_Faktor_find(int16_t bauart) {
    if (bauart == 2) return 1.28;
    if (bauart == 3) return 1.4;
    return 1.14;
}

double Verd_Endtemp(const Fluid& fluid, const Kreislauf& k, double x, double p1, double p2, double T1, double n) {
    const double tc_K = k.Kreis_Zustand.tc_K;
    double e_n = 0;
    Teile(n - 1, n, e_n);
    const double pi_opt = fluid.Fakten.Druckverh_opt;

    double pi = 0;
    Teile(p2, p1, pi);
    double eta_pi = 1;
    // eta_pi is 1 at the optimum pressure ratio and falls on either side of it, more steeply
    // below.
    if (pi <= pi_opt) Potenz(pi / pi_opt, 0.387, eta_pi);
    if (pi > pi_opt) Potenz(pi_opt / pi, 0.165, eta_pi);

    double f_dp = 0;
    Potenz((p2 - p1) / 13.7, 0.27, f_dp);
    if (k.CO2_Transkrit != 0) Potenz((p2 - p1) / 16.3, 0.25, f_dp);

    double dT_c = 0.373 * (tc_K - 318);
    double r = 0;
    Teile(f_dp, eta_pi, r);
    if (dT_c < 0) dT_c = 0;

    double pi_en = 0;
    Potenz(pi, e_n, pi_en);
    const double T2s = T1 * pi_en;
    const double k_typ = 1 / Typ_Wirkungsgrad(k.VerdTyp_Nr);
    const double f = Verd_Groesse_Faktor(k.VerdBauart_Nr, x) * Bauart(k.VerdBauart_Nr).f_c;
    const double dT = ((T2s - tc_K) * k_typ) * f;
    const double T2 = tc_K + dT;
    // The result comes to tc_K + r·dT + dT_c. With tc_K 328, dT 40 and r 0.8, that is 328 + 32 +
    // 3.73 = 363.73 K.
    const double c = dT * (1 - r) - dT_c;
    return T2 - c;
}

}  // namespace refrigerant
