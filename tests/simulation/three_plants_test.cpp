// Three plants at their design point (mode 1 answered No), each against a hand calculation from the rows of the
// shipped tables written out here, the heat-capacity polynomials of the property sets and the compressor model's
// formulas.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calculation_fixture.h"
#include "platform/runtime/str.h"
#include "shell/language_texts.h"

using shell::Caption_Texte;
using shell::texte;

namespace {

using shell::Caption_Texte;
using shell::texte;

constexpr double K = 273.15;

// One row of a saturation table: temperature (K), pressure (bar), h' and h'' (kJ/kg).
struct Row {
    double T, p, hl, hv;
};

double Lerp(double a, double b, double r) { return a + r * (b - a); }

// Heat capacity of the vapour, kJ/(kg K): a cubic in T (K).
struct Cubic {
    double a0, a1, a2, a3;
    double operator()(double T) const { return a0 + a1 * T + a2 * T * T + a3 * T * T * T; }
};
constexpr Cubic kPropane{0.0830829, 5.77693e-3, -1.30581e-6, -6.91e-10};
constexpr Cubic kAmmonia{1.9487, 8.23487e-4, 5.44138e-6, -3.62452e-9};  // also the CO2 set's polynomial

// Compression exponent from the suction gas: heat capacity cpS, molar mass M, suction superheat dTS (K).
double Kappa(double cpS, double M, double dTS) {
    return 1.043 * (0.99 - (dTS - 10) / 1800) * (cpS / (cpS - 8.314 / M));
}

// The compressor model: discharge temperature (K) of a compressor of x kW (construction code 2) from p1 to p2 at
// the suction temperature T1, with the optimum pressure ratio pi_opt and the type efficiency eta_typ.
struct Compressor {
    double pi_opt, eta_typ;
    bool co2;  // transcritical CO2: the other pressure-difference law
    double Endtemp(double x, double p1, double p2, double T1, double n, double tcK) const {
        const double pi = p2 / p1;
        const double eta_pi = pi <= pi_opt ? std::pow(pi / pi_opt, 0.387) : std::pow(pi_opt / pi, 0.165);
        const double f_dp = co2 ? std::pow((p2 - p1) / 16.3, 0.25) : std::pow((p2 - p1) / 13.7, 0.27);
        const double dTc = std::max(0.0, 0.373 * (tcK - 318));
        const double size = std::min(1.52, 1 / (0.905 - 1 / (48 * x)));
        const double dT = (T1 * std::pow(pi, (n - 1) / n) - tcK) / eta_typ * size;
        return tcK + dT * f_dp / eta_pi + dTc;
    }
};

// The two passes of the power routine: the size of the first pass's compressor feeds the second.
double TwoPasses(const std::function<double(double)>& pass) {
    double P = pass(5);
    P = pass(P);
    return P < 2 ? P * (1 + 5.5 * (2 - P) / 100) : P;
}

struct Expected {
    double p0, pc, hDa_t0, hFl_tc, m_KM, t2, P, EER;
};

// A single-component refrigerant, evaporator superheat 0, 5 K in the suction line, 2 K subcooling.
struct Subcritical {
    Row t0_row, t0_next;                 // rows at t0 and t0 + 5 K
    Row tc_before, tc_row, tc_next;      // rows at tc - 5 K, tc and tc + 5 K
    Cubic cp;
    double M, k2, kU, kS;                // molar mass and the set's factors
    Compressor compressor;
    double Q0, factors;                  // capacity; plant kind x type x construction x refrigerant factor

    Expected Calculate() const {
        const double t0 = t0_row.T - K, tc = tc_row.T - K, tSaug = t0 + 5, T_S = tSaug + K;
        const double p0 = t0_row.p, pc = tc_row.p;
        const double cpFl = std::fabs(tc_row.hl - tc_before.hl) / 5;
        const double dpdT_t0 = Lerp(t0_row.p, t0_next.p, 0.2) - p0;
        const double dpdT_Verh = (Lerp(tc_row.p, tc_next.p, 0.2) - pc) / dpdT_t0;
        const double kappa = Kappa(kS * cp(T_S), M, 5);
        const double T2 = compressor.Endtemp(10, p0, pc, T_S, kappa, tc_row.T);
        const double cpT2 = k2 * cp(T2), cpU = kU * cp(t0_row.T);
        const double m = Q0 / (t0_row.hv - (tc_row.hl - cpFl * 2));
        const double p_saug = p0 - dpdT_t0, p_druck = pc + 500 * dpdT_Verh * dpdT_t0 / 1000;
        const double P = factors * TwoPasses([&](double x) {
            const double t2 = compressor.Endtemp(x, p_saug, p_druck, T_S, kappa, tc_row.T) - K;
            return m * ((tc_row.hv + cpT2 * (t2 - tc)) - (t0_row.hv + cpU * (tSaug - t0)));
        });
        return {p0, pc, t0_row.hv, tc_row.hl, m, T2 - K, P, Q0 / P};
    }
};

// PROPAN.DAT, R290 at -10/35 °C, 20 kW: compact plant, semi-hermetic reciprocating compressor.
Expected Propane() {
    return Subcritical{{263.15, 3.4528, 175.348, 563.653}, {268.15, 4.06037, 187.586, 569.304},
                       {303.15, 10.79, 278.833, 605.537}, {308.15, 12.1788, 292.839, 610.007},
                       {313.15, 13.6942, 307.148, 614.214}, kPropane, 44.09, 1.21, 1.09, 1.12,
                       Compressor{4.48, 0.9, false}, 20, 1 * 1.01 * 1 * 0.9}
        .Calculate();
}

// AMMONIAK.DAT, R717 at -30/35 °C, 50 kW: two-stage multi-compressor plant, open screw compressors.
Expected Ammonia() {
    return Subcritical{{243.15, 1.19376, 44.63, 1404.375}, {248.15, 1.5142, 67.093, 1411.564},
                       {303.15, 11.6654, 322.63, 1467.218}, {308.15, 13.4999, 346.938, 1469.493},
                       {313.15, 15.5453, 371.504, 1471.158}, kAmmonia, 17.03, 1.012, 1, 0.902,
                       Compressor{5.35, 0.91, false}, 50, 0.88 * 0.97 * 0.95 * 0.89}
        .Calculate();
}

// R744 at -10 °C with the gas cooler at 35 °C / 89.6 bar, 30 kW: single-stage multi-compressor plant,
// hermetic scroll compressors; with or without the parallel compressor.
Expected CarbonDioxide(bool parallel) {
    // CO2.DAT rows at -10, -5 and 0 °C.
    const Row r_m10{263.15, 26.4868, 176.521, 435.135};
    const Row r_m5{268.15, 30.4588, 188.046, 433.384}, r_0{273.15, 34.8514, 200, 430.893};
    // CO2_sh01.dat: the first line at or above 35 °C and 89.6 bar (35.03 °C, 90.25 bar) gives the gas-cooler
    // outlet's enthalpy; the discharge enthalpies are those of the first lines at or above 89.6 bar in the blocks
    // that the discharge temperatures reach: 88 °C (92.75 bar) and 120 °C (90 bar).
    const double h_GK = 298.87;
    const auto discharge = [](double t2) {
        const bool block88 = t2 > 86 && t2 <= 88, block120 = t2 > 115 && t2 <= 120;
        EXPECT_TRUE(block88 || block120) << t2;
        return block88 ? 491.847 : 539.315;
    };
    const double Q0 = 30, t0 = -10, tc = 35, tc_K = tc + K, pGK = 89.6, tSaug = -5, T_S = tSaug + K;
    const Compressor compressor{2.68, 0.905, true};
    const double f_a = std::pow(r_m10.T / 287.15, 4.07);  // the evaporator lies below 10 °C

    // The suction gas, with the factor of the gas-cooler pressure.
    const double p0 = r_m10.p, hDa_t0 = r_m10.hv;
    const double f_p = std::pow(pGK / 73.8, 0.29);
    const double kappa = Kappa(0.531 * f_a * f_p * kAmmonia(T_S), 44, 5);
    const double cpU = 0.56 * f_a * kAmmonia(r_m10.T);

    // Intermediate pressure 7 bar above p0, its saturation temperature from the rows at -5 and 0 °C, and the
    // subcritical cycle to it: 3 K subcooling, suction gas 2 K above it.
    const double p_MD = p0 + 7;
    const double t_MD = (r_m5.T - K) + 5 * ((p_MD - r_m5.p) / (r_0.p - r_m5.p));
    const double T_MD = t_MD + K, r = (T_MD - r_m5.T) / 5;
    const double hl_MD = Lerp(r_m5.hl, r_0.hl, r);
    const double cpFl_MD = std::fabs(hl_MD - Lerp(r_m10.hl, r_m5.hl, (T_MD - 5 - r_m10.T) / 5)) / 5;
    const double hMD = hl_MD - cpFl_MD * 3;
    const double q = hDa_t0 - (hMD - cpFl_MD * 3);
    const double m_MD = (Q0 * (h_GK - hMD) / q) / (hDa_t0 - h_GK);
    const double m_ND = Q0 / (hDa_t0 - hMD);
    const double m = parallel ? m_ND : m_MD + m_ND;

    const double t2 = compressor.Endtemp(10, p0, pGK, T_S, kappa, tc_K) - K;
    const double dp_SL = 1000 * (Lerp(r_m10.p, r_m5.p, 0.2) - p0);
    double P = TwoPasses([&](double x) {
        const double t2x = compressor.Endtemp(x, p0 - dp_SL / 1000, pGK, T_S, kappa, tc_K) - K;
        return m * (discharge(t2x) - (hDa_t0 + cpU * (tSaug - t0)));
    });
    if (parallel) {
        P += TwoPasses([&](double x) {
            const double t2x = compressor.Endtemp(x, p_MD, pGK, T_MD + 2, kappa, tc_K) - K;
            return m_MD * (discharge(t2x) - (hDa_t0 + cpU * 2));
        });
    }
    P = 0.8 * 0.99 * 1.06 * P;
    return {p0, pGK, hDa_t0, hMD, m, t2, P, Q0 / P};
}

plant::Anlage CarbonDioxidePlant(CalculationTest& f, bool parallel) {
    using plant::Wahl;
    plant::Anlage form = f.Plant("R744", -10, 35, 30);
    f.Transcritical(89.6);
    f.einstellungen.ParaL_flag = parallel ? 1 : 0;
    form.P_gasK.text = "89.6";
    form.Anlagenart_Combo = Wahl::Eintrag(plant::Anlagenart::Einstufig);
    form.Verdichterbauart = Wahl::Eintrag(plant::Verdichterbauart::VerdBauart3);
    form.verdichter_typ = Wahl::Eintrag(plant::Verdichtertyp::Scroll);
    f.einstellungen.VerdTyp_Nr = 3;
    return form;
}

struct PlantCase {
    const char* name;
    std::function<plant::Anlage(CalculationTest&)> plant;
    std::function<Expected()> hand;
};

std::vector<PlantCase> Plants() {
    return {
        {"propane -10/35 air-cooled",
         [](CalculationTest& f) { return f.Plant("R290", -10, 35, 20); }, Propane},
        {"ammonia -30/35 indirect",
         [](CalculationTest& f) {
             using plant::Wahl;
             plant::Anlage form = f.Plant("R717", -30, 35, 50);
             form.Rechart_combo = Wahl::Eintrag(plant::Anlagentyp::Rechart2);
             form.Indirekt_Anlage = 1;
             form.Anlagenart_Combo = Wahl::Eintrag(plant::Anlagenart::Zweistufig);
             form.Verdichterbauart = Wahl::Eintrag(plant::Verdichterbauart::VerdBauart1);
             form.verdichter_typ = Wahl::Eintrag(plant::Verdichtertyp::VerdTyp2);
             f.einstellungen.VerdTyp_Nr = 2;
             return form;
         },
         Ammonia},
        {"CO2 transcritical", [](CalculationTest& f) { return CarbonDioxidePlant(f, false); },
         [] { return CarbonDioxide(false); }},
        {"CO2 transcritical with parallel compression", [](CalculationTest& f) { return CarbonDioxidePlant(f, true); },
         [] { return CarbonDioxide(true); }},
    };
}

void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

TEST_F(CalculationTest, ThreePlantsMatchTheHandCalculation) {
    for (const PlantCase& c : Plants()) {
        SCOPED_TRACE(c.name);
        const plant::Anlage form = c.plant(*this);
        const Expected e = c.hand();
        ASSERT_TRUE(Run(1, form));
        ExpectClose(kreis.Satt_t0.p0, e.p0, "p0");
        ExpectClose(kreis.Satt_t0.pc, e.pc, "pc");
        ExpectClose(kreis.Satt_t0.hDa_t0, e.hDa_t0, "h'' at t0");
        ExpectClose(kreis.Satt_tc.hFl_tc, e.hFl_tc, "h' of the liquid at the valve");
        ExpectClose(kreis.Kreis_Zustand.m_KM, e.m_KM, "mass flow");
        ExpectClose(werte.tEnd_Verd, e.t2, "discharge temperature");
        ExpectClose(kreis.Kreis_Zustand.P_Verd_kW, e.P, "compressor power");
        ExpectClose(werte.EER_Punkt, e.EER, "EER");
        EXPECT_EQ(results.LeistZ, rt::CStr(std::floor(e.EER * 100) / 100));
        einstellungen.ParaL_flag = 0;
        einstellungen.VerdTyp_Nr = 0;
    }
}

}  // namespace
