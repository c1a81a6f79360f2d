// Heat capacities and compression exponent of the coefficient sets.
#include "refrigerant/properties.h"
#include "refrigerant_test_state.h"

#include <cmath>

namespace refrigerant {

namespace {

class Properties : public KreisTest {
protected:
    // The fixture's cycle persists between calls, so a call that changes nothing keeps the
    // previous call's values, which later tests rely on.
    void Rechne(const char* name, double t0_K, double Tc_K, double T2_K, double tSaug, double pc = 0) {
        Kaeltemittel(name);
        k.Kreis_Zustand.t0_K = t0_K;
        k.Satt_t0.pc = pc;
        KM_Stoffwerte(*fluid_, k, Tc_K, T2_K, tSaug);
    }
};

TEST_F(Properties, WorkedSets) {
    struct Fall {
        const char* name;
        double Tc_K, T2_K, tSaug, pc;
        double cpDa_Ueberh, cpDa_Saug, cpDa_t2, kappa_eff;
    };
    // ISC_69L, R403B and R502 are expected to share one coefficient set, and " r717 " with blanks
    // matches R717.
    const Fall faelle[] = {
        {"R717", 313.15, 360, -5, 0, 2.476157, 2.246785, 2.814628, 1.322921},
        {" r717 ", 313.15, 360, -5, 0, 2.476157, 2.246785, 2.814628, 1.322921},
        {"PROPAN", 313.15, 340, 5, 0, 1.635289, 1.762923, 2.261645, 1.153002},
        {"CO2", 310, 390, -5, 95, 0.972055, 0.997649, 2.672069, 1.277408},
        {"R410A", 313.15, 360, -5, 0, 0.774459, 0.783999, 1.170318, 1.191454},
        {"R507", 313.15, 360, -5, 0, 0.797905, 0.807702, 0.975932, 1.155757},
        {"HX4", 313.15, 360, -5, 0, 0.826915, 0.839927, 1.164674, 1.156618},
        {"R124", 313.15, 360, -5, 0, 0.764050, 0.764050, 0.438999, 1.121839},
        {"ISC_69L", 313.15, 360, -5, 0, 0.685170, 0.693610, 0.885541, 1.160066},
        {"R403B", 313.15, 360, -5, 0, 0.685170, 0.693610, 0.885541, 1.160066},
        {"R502", 313.15, 360, -5, 0, 0.685170, 0.693610, 0.885541, 1.160066},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case uses an evaporating temperature of 263.15 K.
        Rechne(f.name, 263.15, f.Tc_K, f.T2_K, f.tSaug, f.pc);
        EXPECT_NEAR(k.Stoffwerte.cpDa_Ueberh, f.cpDa_Ueberh, 5e-7);
        EXPECT_NEAR(k.Stoffwerte.cpDa_Saug, f.cpDa_Saug, 5e-7);
        EXPECT_NEAR(k.Stoffwerte.cpDa_t2, f.cpDa_t2, 5e-7);
        EXPECT_NEAR(k.Stoffwerte.kappa_eff, f.kappa_eff, 5e-7);
    }
}

TEST_F(Properties, SetSelectionByNameAndMolarMass) {
    struct Fall {
        const char* name;
        double M;
    };
    // R413A's expected molar mass is a weighted sum of three component masses times 0.945, written
    // out so the exact product is compared.
    const Fall faelle[] = {
        {"R290_600", 53.23}, {"R290", 44.09},     {"R14", 88},      {"R427A", 90.4},
        {"R438A", 104.645914}, {" r448a ", 96.9304}, {"R23", 70.01}, {"R413A", 0.945 * (0.03 * 58.123 + 0.09 * 188.02 + 0.88 * 102)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Rechne(f.name, 263.15, 313.15, 360, -5);
        EXPECT_DOUBLE_EQ(k.Stoffwerte.M_Mol, f.M);
    }
    Rechne("R407C", 263.15, 313.15, 360, -5);
    const Stoffwerte_Typ r407c = k.Stoffwerte;
    // AC9000 is expected to use the same discharge and exponent values as R407C.
    Rechne("AC9000", 263.15, 313.15, 360, -5);
    EXPECT_EQ(k.Stoffwerte.cpDa_t2, r407c.cpDa_t2);
    EXPECT_EQ(k.Stoffwerte.kappa_eff, r407c.kappa_eff);
}

TEST_F(Properties, R23DischargeRuleAbove280K) {
    Rechne("R23", 263.15, 313.15, 281, -5);
    // Above 280 K the discharge value of R23 is a fixed number; at 280 K it is 0.232 times the
    // cubic in T written out below.
    EXPECT_NEAR(k.Stoffwerte.cpDa_t2, 0.45704, 1e-12);
    Rechne("R23", 263.15, 313.15, 280, -5);
    const double k3 = -37.2336 + 0.511656 * 280 - 2.31769e-3 * 280 * 280 + 3.53585e-6 * 280 * 280 * 280;
    EXPECT_NEAR(k.Stoffwerte.cpDa_t2, 0.232 * k3, 1e-9);
}

TEST_F(Properties, CO2FactorsSwitchAtTheirLimits) {
    // f_p above 304.14 K gas-cooler outlet, f_c below: the discharge and suction values tell them apart.
    Rechne("CO2", 263.15, 304.14, 390, -5, 95);
    const double mit_fp = k.Stoffwerte.cpDa_Saug;
    const double t2_ohne_fc = k.Stoffwerte.cpDa_t2;
    Rechne("CO2", 263.15, 304.13, 390, -5, 95);
    // The ratio isolates f_p on the suction value, (pc / 73.8)^0.29 with pc = 95.
    EXPECT_NEAR(mit_fp / k.Stoffwerte.cpDa_Saug, std::pow(95 / 73.8, 0.29), 1e-12);
    // Below the limit the discharge value is scaled by (Tc / 306.14)^5.51.
    EXPECT_NEAR(k.Stoffwerte.cpDa_t2 / t2_ohne_fc, std::pow(304.13 / 306.14, 5.51), 1e-12);

    // f_a below 283.15 K evaporating temperature, f_b in addition below 263.15 K.
    Rechne("CO2", 283.15, 310, 390, 15, 95);
    const double ohne = k.Stoffwerte.cpDa_Ueberh;
    Rechne("CO2", 263.15, 310, 390, 15, 95);
    const double nur_fa = k.Stoffwerte.cpDa_Ueberh;
    Rechne("CO2", 253.15, 310, 390, 15, 95);
    const double beide = k.Stoffwerte.cpDa_Ueberh;
    const auto k3 = [](double T) { return 1.9487 + 8.23487e-4 * T + 5.44138e-6 * T * T - 3.62452e-9 * T * T * T; };
    EXPECT_NEAR(ohne, 0.56 * k3(283.15), 1e-12);
    EXPECT_NEAR(nur_fa, 0.56 * std::pow(263.15 / 287.15, 4.07) * k3(263.15), 1e-12);
    // At 253.15 K the expected f_a takes 265.15 K as its base while the cubic still uses 253.15 K.
    EXPECT_NEAR(beide, 0.56 * std::pow(265.15 / 287.15, 4.07) * k3(253.15), 1e-12);
}

TEST_F(Properties, ExponentAtTenKelvinSuperheat) {
    // With t0 at 263.15 K, that is -10 °C, a suction temperature of 0 °C is 10 K of superheat.
    Rechne("R124", 263.15, 313.15, 360, 0);  // suction gas 10 K above the evaporating temperature
    EXPECT_NEAR(k.Stoffwerte.kappa_eff, 1.13 * 0.99, 1e-12);
    Rechne("R717", 263.15, 313.15, 360, 0);
    const double cpS = k.Stoffwerte.cpDa_Saug;
    // For R717 the exponent is 1.03257 times cp / (cp − R / M), with R = 8.314 and M = 17.03, so
    // the divisor is cp less the gas constant per unit mass.
    EXPECT_NEAR(k.Stoffwerte.kappa_eff, 1.03257 * cpS / (cpS - 8.314 / 17.03), 1e-12);
}

TEST_F(Properties, RankineFormAtZeroKeepsTheDischargeValue) {
    Rechne("R410A", 263.15, 313.15, 360, -5);
    const double vorher = k.Stoffwerte.cpDa_t2;
    // A discharge temperature of 0 leaves cpDa_t2 as the previous call left it.
    Rechne("R410A", 263.15, 313.15, 0, -5);
    EXPECT_EQ(k.Stoffwerte.cpDa_t2, vorher);
}

TEST_F(Properties, UnknownNameKeepsValuesAndRecomputesExponent) {
    Rechne("R717", 263.15, 313.15, 360, -5);
    const Stoffwerte_Typ r717 = k.Stoffwerte;
    // The unknown name changes no heat capacity or molar mass but recomputes the exponent from
    // R717's suction value and molar mass.
    Rechne("R999", 263.15, 313.15, 400, 5);
    EXPECT_EQ(k.Stoffwerte.cpDa_t2, r717.cpDa_t2);
    EXPECT_EQ(k.Stoffwerte.cpDa_Saug, r717.cpDa_Saug);
    EXPECT_EQ(k.Stoffwerte.M_Mol, r717.M_Mol);
    const double cpS = r717.cpDa_Saug;
    EXPECT_NEAR(k.Stoffwerte.kappa_eff, 1.043 * (0.99 - 5.0 / 1800) * cpS / (cpS - 8.314 / 17.03), 1e-12);
}

TEST_F(Properties, UnknownNameBeforeAnySetLeavesZeros) {
    // With no earlier set in this fixture, the exponent and discharge value stay at their initial
    // zero.
    Rechne("R999", 263.15, 313.15, 360, -5);
    EXPECT_EQ(k.Stoffwerte.kappa_eff, 0);
    EXPECT_EQ(k.Stoffwerte.cpDa_t2, 0);
}

}  // namespace

}  // namespace refrigerant
