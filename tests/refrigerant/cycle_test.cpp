// State points of single-component, blend and CO2 cycles, the compressor power, and the stop of
// a calculation whose refrigerant has no table.
#include "refrigerant/co2_table.h"
#include "refrigerant/compressor_model.h"
#include "refrigerant/compressor_power.h"
#include "refrigerant/cycle_state_points.h"
#include "refrigerant/properties.h"
#include "table_folder.h"

#include <filesystem>

namespace refrigerant {

namespace {

class Cycle : public TableFolder {
protected:
    void SetUp() override {
        TableFolder::SetUp();
        Kopiere({"PROPAN.DAT", "R404A.DAT", "CO2.DAT", "CO2_sh01.dat"});
        k.VerdTyp_Nr = 1;
        k.VerdBauart_Nr = 2;
    }
    bool Punkte(const char* name, double t0, double tc, double tSaug = -5) {
        Kaeltemittel(name);
        return Kreis_Punkte(*fluid_, k, t0, tc, tSaug, dtU_);
    }
    double dtU_ = 7;
};

TEST_F(Cycle, SingleComponentRefrigerant) {
    ASSERT_TRUE(Punkte("R290", -10, 40));
    const Satt_t0_Typ& s0 = k.Satt_t0;
    const Satt_tc_Typ& sc = k.Satt_tc;
    EXPECT_DOUBLE_EQ(k.Kreis_Zustand.t0_K, 263.15);
    EXPECT_DOUBLE_EQ(k.Kreis_Zustand.tc_K, 313.15);
    EXPECT_DOUBLE_EQ(s0.p0, 12);
    EXPECT_DOUBLE_EQ(s0.pDa_t0, 12);
    EXPECT_DOUBLE_EQ(s0.hFl_t0, 200);
    EXPECT_DOUBLE_EQ(s0.hDa_t0, 540);
    EXPECT_DOUBLE_EQ(s0.pc, 24.5);
    EXPECT_DOUBLE_EQ(sc.hFl_tc, 325);
    EXPECT_DOUBLE_EQ(sc.hDa_tc, 590);
    EXPECT_DOUBLE_EQ(sc.rhoDa_tc, 47);
    EXPECT_NEAR(k.Stoffwerte.cpFl, 2.5, 1e-12);
    EXPECT_NEAR(s0.rhoSaug, 22 * 263.15 / 268.15, 1e-12);
    EXPECT_NEAR(sc.dpdT_t0, 0.25, 1e-9);
    EXPECT_NEAR(sc.dpdT_Verh, 1, 1e-9);
    EXPECT_EQ(dtU_, 7);

    // The discharge state is evaluated at the model's temperature for a 10 kW compressor.
    const Stoffwerte_Typ sw = k.Stoffwerte;
    KM_Stoffwerte(*fluid_, k, 313.15, -5, -5);
    const double T2 = Verd_Endtemp(*fluid_, k, 10, 12, 24.5, 268.15, k.Stoffwerte.kappa_eff);
    KM_Stoffwerte(*fluid_, k, 313.15, T2, -5);
    EXPECT_DOUBLE_EQ(sw.cpDa_t2, k.Stoffwerte.cpDa_t2);
    EXPECT_DOUBLE_EQ(sw.kappa_eff, k.Stoffwerte.kappa_eff);
}

TEST_F(Cycle, BlendWithGlide) {
    ASSERT_TRUE(Punkte("R404A", -10, 40));
    const Satt_t0_Typ& s0 = k.Satt_t0;
    const Satt_tc_Typ& sc = k.Satt_tc;
    EXPECT_NEAR(s0.p0, 4.6 + 0.4 * 0.4, 1e-9);  // dew 4.6, bubble 5.0, glide factor 0.4
    EXPECT_DOUBLE_EQ(s0.pDa_t0, 5.0);
    EXPECT_NEAR(s0.pc, 14.8, 1e-9);  // midway between dew 14.6 and bubble 15.0
    EXPECT_NEAR(sc.hFl_tc, 199, 1e-9);  // at the bubble point of 14.8 bar
    EXPECT_NEAR(sc.hDa_tc, 425.5, 1e-9);  // at the dew point of 14.8 bar, not at 40 °C
    EXPECT_NEAR(sc.rhoDa_tc, 44.5, 1e-9);
    EXPECT_NEAR(s0.hDa_t0, 400.4, 1e-9);  // at the dew point of 4.76 bar
    EXPECT_NEAR(s0.rhoDa_t0, 20.4, 1e-9);
    EXPECT_NEAR(k.Stoffwerte.cpFl, 1, 1e-9);
    EXPECT_NEAR(sc.dpdT_t0, 0.2, 1e-9);
    EXPECT_NEAR(sc.dpdT_Verh, 1, 1e-9);
}

TEST_F(Cycle, TranscriticalCO2) {
    k.pGasK_bar = 95;
    ASSERT_TRUE(Punkte("co2", -10, 30.5));
    EXPECT_DOUBLE_EQ(k.Kreis_Zustand.tc_K, 304.15);
    EXPECT_EQ(k.Satt_t0.pc, 95);
    EXPECT_DOUBLE_EQ(k.Satt_t0.p0, 38.8);
    EXPECT_EQ(k.Satt_tc.hFl_tc, 300);  // grid point 35 °C / 100 bar, not interpolated
    EXPECT_EQ(k.Satt_tc.hDa_tc, 300);
    EXPECT_DOUBLE_EQ(k.Satt_tc.rhoDa_tc, 500);
    EXPECT_EQ(k.Stoffwerte.cpFl, 3.5);
    EXPECT_NEAR(k.Satt_tc.dpdT_Verh, (1 + 20.0 / 40) / 0.8, 1e-9);
    EXPECT_EQ(k.h_t2, 480);
    EXPECT_EQ(dtU_, 0);
}

TEST_F(Cycle, SubcriticalCO2) {
    k.h_t2 = -1;
    ASSERT_TRUE(Punkte("R744", -10, 30));
    EXPECT_DOUBLE_EQ(k.Kreis_Zustand.tc_K, 303.15);
    EXPECT_DOUBLE_EQ(k.Satt_t0.pc, 70.8);
    EXPECT_EQ(k.h_t2, -1);
    EXPECT_EQ(dtU_, 3);
    const double kappa = k.Stoffwerte.kappa_eff;
    KM_Stoffwerte(*fluid_, k, 303.15, -5, -5);
    EXPECT_DOUBLE_EQ(kappa, k.Stoffwerte.kappa_eff);
}

TEST_F(Cycle, CO2TableSlopeWhenTheFirstLineIsAlreadyBelow) {
    k.Satt_tc.hFl_tc = 330;
    k.Satt_tc.dpdT_t0 = 0.8;
    CO2_Tabelle(k, 304.15, 95, 3);
    EXPECT_NEAR(k.Satt_tc.dpdT_Verh, (1 + (330 - 320.0) / (0 - 320.0)) / 0.8, 1e-12);
}

TEST_F(Cycle, ACO2TableThatIsNoTableGivesNothing) {
    CO2_Tabelle(k, 303.15, 95, 2);
    const double h_t2 = k.h_t2;
    ASSERT_NE(h_t2, 0);
    for (const char* fixture : {"CO2_sh01_text_item.dat", "CO2_sh01_count_not_six.dat"}) {
        SCOPED_TRACE(fixture);
        std::filesystem::copy_file(std::filesystem::path(WENDRASOL_FIXTURES_DIR) / "refrigerant/faulty" / fixture,
                                   "CO2_sh01.dat", std::filesystem::copy_options::overwrite_existing);
        k.h_t2 = -1;
        k.Satt_tc.hFl_tc = -1;
        CO2_Tabelle(k, 303.15, 95, 2);
        CO2_Tabelle(k, 303.15, 95, 1);
        EXPECT_EQ(k.h_t2, -1);
        EXPECT_EQ(k.Satt_tc.hFl_tc, -1);
    }
}

TEST_F(Cycle, CO2TablePressureRangeEndsAtItsEndLine) {
    double p_min = 0, p_max = 0;
    ASSERT_TRUE(CO2_Tabelle_Druckbereich(p_min, p_max));
    EXPECT_EQ(p_min, 90);
    EXPECT_EQ(p_max, 150);
    std::filesystem::remove("CO2_sh01.dat");
    EXPECT_FALSE(CO2_Tabelle_Druckbereich(p_min, p_max));
}

TEST_F(Cycle, TranscriticalCO2PowerTakesTheTableEnthalpyWhateverTheFlag) {
    k.pGasK_bar = 95;
    ASSERT_TRUE(Punkte("CO2", -10, 30.5));
    for (int16_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        k.CO2_Transkrit = flag;
        k.h_t2 = 0;
        const double P = Kreis_Leistung(*fluid_, k, 38.8, 95, 263.15, 304.15, 0.1, -5, 300, 410);
        EXPECT_EQ(k.h_t2, 480);
        EXPECT_NEAR(P, 0.1 * (480 - (410 + k.Stoffwerte.cpDa_Ueberh * 5)), 1e-12);
    }
}

TEST_F(Cycle, MissingTableStopsTheCalculation) {
    std::filesystem::remove("PROPAN.DAT");
    k.Satt_t0.p0 = 77;
    k.Kreis_Zustand.t0_K = 5;
    EXPECT_FALSE(Punkte("R290", -10, 40));
    EXPECT_EQ(k.Satt_t0.p0, 77);
    EXPECT_EQ(k.Kreis_Zustand.t0_K, 5);
}

class Power : public KreisTest {
protected:
    void SetUp() override {
        KreisTest::SetUp();
        Kaeltemittel("R290");
        k.VerdTyp_Nr = 1;
        k.VerdBauart_Nr = 2;
        k.Kreis_Zustand.tc_K = 313.15;
        k.Stoffwerte.kappa_eff = 1.15;
        k.Stoffwerte.cpDa_t2 = 2.2;
        k.Stoffwerte.cpDa_Ueberh = 1.7;
    }
    double Leistung(double m) { return Kreis_Leistung(*fluid_, k, 3.4, 13.7, 263.15, 313.15, m, -5, 590, 540); }
};

TEST_F(Power, DischargeEnthalpyFromTheVapourLine) {
    const double m = 0.1;
    const double P = Leistung(m);
    const double h1 = 540 + 1.7 * 5;
    // P = m (h2 - h1) with h2 = h'' + cp (t2 - tc), and Q = m cp (t2 - tc)
    EXPECT_GT(P, 2);
    EXPECT_NEAR(P, m * (590 - h1) + k.Kreis_Zustand.Q_Enthitz_kW, 1e-12);
    EXPECT_GT(k.Kreis_Zustand.Q_Enthitz_kW, 0);

    // CO2 below the critical point uses the same formula even with the transcritical flag set.
    Kaeltemittel("CO2");
    k.CO2_Transkrit = 1;
    k.Kreis_Zustand.tc_K = 303;
    const double P_co2 = Leistung(m);
    EXPECT_NEAR(P_co2, m * (590 - h1) + k.Kreis_Zustand.Q_Enthitz_kW, 1e-12);
}

TEST_F(Power, NoMassFlowNoPower) {
    EXPECT_EQ(Leistung(0), 0);
    EXPECT_EQ(k.Kreis_Zustand.Q_Enthitz_kW, 0);
}

TEST_F(Power, TranscriticalFlagWithoutCO2KeepsThePowerWithItsCorrections) {
    k.CO2_Transkrit = 1;
    struct Fall {
        double vorher, nachher;
    };
    for (const Fall& f : {Fall{1.5, 1.54125}, Fall{0, 10}, Fall{-3, 10}, Fall{2, 2}, Fall{2.5, 2.5}}) {
        SCOPED_TRACE(f.vorher);
        k.Kreis_Zustand.P_Verd_kW = f.vorher;
        EXPECT_NEAR(Leistung(0.1), f.nachher, 1e-12);
        EXPECT_NEAR(k.Kreis_Zustand.P_Verd_kW, f.nachher, 1e-12);
    }
}

}  // namespace

}  // namespace refrigerant
