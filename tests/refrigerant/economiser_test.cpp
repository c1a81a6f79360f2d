// Mass flow with and without economiser, and the optimum gas-cooler pressure.
#include "refrigerant/co2_gas_cooler.h"
#include "refrigerant/economiser.h"
#include "refrigerant_test_state.h"

namespace refrigerant {

namespace {

// The fixture gives hDa_t0 + Ueberh_K × cpDa_Ueberh = 560 + 5 × 1.8 = 569, the figure that the
// expected flows below divide by, and hFl_tc − Unterk_K × cpFl = 300 − 3 × 2.6 = 292.2.
class Economiser : public KreisTest {
protected:
    void SetUp() override {
        KreisTest::SetUp();
        k.Satt_tc.hFl_tc = 300;
        k.Satt_t0.hFl_t0 = 190;
        k.Stoffwerte.cpFl = 2.6;
        k.Satt_t0.hDa_t0 = 560;
        k.Kreis_Vorgabe.Ueberh_K = 5;
        k.Stoffwerte.cpDa_Ueberh = 1.8;
        k.Satt_t0.rhoSaug = 7;
        k.Satt_tc.rhoDa_tc = 30;
        k.Kreis_Vorgabe.Unterk_K = 3;
    }
};

TEST_F(Economiser, WorkedBalance) {
    // Flags 1 and 9 are both expected to take the economiser branch and give identical results.
    for (int16_t flag : {1, 9}) {
        k.ECO_flag = flag;
        k.Q0_kW = 99;
        EXPECT_NEAR(Eco_Bilanz(k, 1, 10), 0.034882, 5e-7);
        const Mitteldruck_Typ& md = k.Mitteldruck;
        // When the economiser runs, the third argument replaces the stored capacity, so the 99 set
        // above becomes 10.
        EXPECT_EQ(k.Q0_kW, 10);
        EXPECT_NEAR(md.Q_ECO_kW, 1.12797, 5e-6);
        EXPECT_NEAR(md.m_MD, 0.0037202, 5e-8);
        EXPECT_NEAR(md.rhoDa_MD, 14.4914, 5e-5);
        EXPECT_NEAR(md.ECO_Verh, 0.945514, 5e-7);
        EXPECT_DOUBLE_EQ(md.Unterk_ECO_K, 13.1);
    }
}

TEST_F(Economiser, WithoutEconomiserUsesSubcoolingAndWritesNothing) {
    k.ECO_flag = 1;
    Eco_Bilanz(k, 1, 10);
    const Mitteldruck_Typ nach_eco = k.Mitteldruck;
    // Flags 0 and 10 take the plain branch: 0.036127 is 10 / (569 − 292.2) = 10 / 276.8, using the
    // stored Q0_kW of 10 and not the 777 passed, and the Mitteldruck fields keep what the
    // economiser run wrote.
    for (int16_t flag : {0, 10}) {
        k.ECO_flag = flag;
        k.Q0_kW = 10;
        EXPECT_NEAR(Eco_Bilanz(k, 1, 777), 0.036127, 5e-7);
        EXPECT_EQ(k.Q0_kW, 10);
        EXPECT_EQ(k.Mitteldruck.m_MD, nach_eco.m_MD);
        EXPECT_EQ(k.Mitteldruck.Unterk_ECO_K, nach_eco.Unterk_ECO_K);
        EXPECT_EQ(k.Mitteldruck.ECO_Verh, nach_eco.ECO_Verh);
    }
}

TEST_F(Economiser, SubcoolingDoesNotEnterTheEconomiserFlow) {
    k.ECO_flag = 1;
    k.Kreis_Vorgabe.Unterk_K = 12;
    // Raising Unterk_K from 3 to 12 leaves the flow of the first test unchanged.
    EXPECT_NEAR(Eco_Bilanz(k, 1, 10), 0.034882, 5e-7);
}

TEST_F(Economiser, NoLiftGivesNoEconomiserEffect) {
    k.ECO_flag = 1;
    k.Stoffwerte.cpFl = 2.5;
    // 230 − 190 = 40 = 16 × 2.5, so the economiser adds nothing and the flow falls back to Q0 /
    // (569 − hFl_tc) with no subcooling subtracted.
    k.Satt_tc.hFl_tc = 230;  // a lift of 16 cpFl
    const double m = Eco_Bilanz(k, 1, 10);
    EXPECT_EQ(k.Mitteldruck.Unterk_ECO_K, 0);
    EXPECT_EQ(k.Mitteldruck.Q_ECO_kW, 0);
    EXPECT_EQ(k.Mitteldruck.ECO_Verh, 1);
    EXPECT_DOUBLE_EQ(m, 10 / (569.0 - 230));
}

TEST_F(Economiser, NegativeSubcoolingIsFlooredDownwards) {
    k.ECO_flag = 1;
    k.Stoffwerte.cpFl = 2.5;
    k.Satt_tc.hFl_tc = 190 + 2.5 * 2 * (8 - 2.34);  // economiser subcooling -2.34 K
    Eco_Bilanz(k, 1, 10);
    // The value is floored to the next lower tenth, so -2.34 becomes -2.4, not -2.3.
    EXPECT_DOUBLE_EQ(k.Mitteldruck.Unterk_ECO_K, -2.4);
}

TEST_F(Economiser, FailuresFallBack) {
    k.ECO_flag = 1;
    Eco_Bilanz(k, 1, 10);
    const double verh = k.Mitteldruck.ECO_Verh;
    // The second argument comes back as the result on failure, as it does again with 2 at the end
    // of this test.
    EXPECT_EQ(Eco_Bilanz(k, 1, 0), 1);  // no capacity: the fallback, the ratio kept
    EXPECT_EQ(k.Mitteldruck.Q_ECO_kW, 0);
    EXPECT_EQ(k.Mitteldruck.m_MD, 0);
    EXPECT_EQ(k.Mitteldruck.ECO_Verh, verh);

    k.Stoffwerte.cpFl = 0;  // the economiser subcooling keeps its preset of 5 K
    EXPECT_DOUBLE_EQ(Eco_Bilanz(k, 1, 10), 10 / (569.0 - 300));
    EXPECT_EQ(k.Mitteldruck.Unterk_ECO_K, 5);
    EXPECT_EQ(k.Mitteldruck.m_MD, 0);

    k.ECO_flag = 0;
    k.Stoffwerte.cpFl = 2.6;
    // This gives 300 − 7.8 − 9 = 283.2, so 283.2 + 5 × 1.8 equals the subcooled 292.2 and the
    // enthalpy difference is zero.
    k.Satt_t0.hDa_t0 = 300 - 2.6 * 3 - 5 * 1.8;  // no enthalpy difference
    EXPECT_EQ(Eco_Bilanz(k, 2, 10), 2);
}

TEST(CO2GasCoolerPressure, OptimumAndRange) {
    struct Fall {
        double t0, tc;
        std::optional<double> p;
    };
    // t0 is given in °C and turned into K at the call, tc is passed as it stands; 10 and 55 still
    // give a pressure, 9.99 and 55.01 give none.
    const Fall faelle[] = {
        {-10, 35, 89.6}, {0, 40, 101.8},       {-10, 55, 148.3},     {-10, 10, 16.2},
        {0, 55.01, std::nullopt}, {0, 9.99, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.t0 << " / " << f.tc);
        const std::optional<double> p = CO2_pGK_opt(f.tc, f.t0 + 273.15);
        ASSERT_EQ(p.has_value(), f.p.has_value());
        if (p) {
            EXPECT_NEAR(*p, *f.p, 1e-9);
        }
    }
}

}  // namespace

}  // namespace refrigerant
