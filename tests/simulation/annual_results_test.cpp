// The annual results from the hours' sums, the result grid that shows them and the MEPS verdict on them.
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "calculation_fixture.h"
#include "checked_plant_for_tests.h"
#include "plant/field_table.h"
#include "platform/runtime/number_text.h"
#include "shell/language_texts.h"
#include "simulation/annual_results.h"
#include "simulation/meps_test.h"
#include "simulation/result_bounds.h"
#include "simulation/result_grid.h"

using shell::Caption_Texte;
using shell::texte;

namespace {

using namespace simulation;

// The result grid's texts, as the panel shows them.
using GridTexts = std::array<std::array<std::string, plant::kGitterSpalten>, plant::kGitterZeilen>;
GridTexts Texte(const plant::ResultGrid& g) {
    GridTexts t;
    for (int r = 0; r < plant::kGitterZeilen; ++r)
        for (int c = 0; c < plant::kGitterSpalten; ++c) t[r][c] = g[r][c].text;
    return t;
}

// Every hour with EER 3 and no free cooling: 40000 kWh of compressors, 10000 of the other consumers.
YearSums Summen(double E_V = 40000) {
    YearSums s;
    s.E_V = E_V;
    s.E_F = 4000;
    s.E_E = 3000;
    s.E_A = 2000;
    s.E_P = 1000;
    s.Summe_Last = 100;
    s.Summe_EER = 300;
    return s;
}

TEST_F(CalculationTest, SeasonalRatioWeighsTheHourlyEfficiencyByTheShareOfTheCompressors) {
    EXPECT_NEAR(Saisonwert(Summen(), 1), 0.8 * 3, 1e-12);
    YearSums frei = Summen();
    frei.kWh_FreeC = 10000;
    EXPECT_NEAR(Saisonwert(frei, 1), 3, 1e-12);
    // No load, or load without energy: 0, never a value of an earlier run.
    YearSums ohne_Last = Summen();
    ohne_Last.Summe_Last = 0;
    EXPECT_EQ(Saisonwert(ohne_Last, 1), 0);
    EXPECT_EQ(Saisonwert(YearSums{.Summe_Last = 100, .Summe_EER = 300}, 1), 0);
}

// The year's figures: none below 0, and a year with load draws energy. The seasonal ratio has no bound beyond the
// hours' own: with free cooling's saving credited it may lie above every hour's ideal efficiency (1.4 x 3 = 4.2).
TEST_F(CalculationTest, AYearWithANegativeFigureOrWithLoadAndNoEnergyIsRefused) {
    const std::string kopf = "Die Berechnung ergibt einen Wert, den keine Anlage haben kann: ";
    YearSums frei = Summen();
    frei.kWh_FreeC = 30000;
    YearSums negativ = Summen();
    negativ.kWh_FreeC = -1;
    const struct {
        YearSums s;
        std::string meldung;  // its beginning; "": none
    } cases[] = {
        {frei, ""},
        {negativ, kopf + "Einsparung freie Kühlung = -1 (Jahreswert)"},
        {YearSums{.Summe_Last = 100, .Summe_EER = 300, .kWh_FreeC = 5000},
         kopf + "Jahresenergiebedarf = 0 (Jahreswert)"},
        {YearSums{}, ""},  // no load, no energy: a year without a seasonal ratio, not an impossible one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meldung);
        const auto meldung = YearOutOfBounds(c.s, Saisonwert(c.s, 1));
        ASSERT_EQ(meldung.has_value(), !c.meldung.empty());
        if (meldung) {
            EXPECT_EQ(meldung->substr(0, c.meldung.size()), c.meldung);
        }
    }
}

TEST_F(CalculationTest, HeatRecoverySavesFuelMoneyAndCO2) {
    // Fuel with a price of 0.9 a unit, 10 kWh a unit and 2.5 kg CO2 a unit.
    testing_files::WriteBytes(folder / "SPEZBK.DAT", "\"15\"\r\n\"6\"\r\n\"6\"\r\n\"Heizöl\"\r\n\".9\"\r\n\"10\"\r\n"
                                                     "\"2.5\"\r\n\"90\"\r\n\"8\"\r\n");
    YearSums s = Summen();
    s.WRG_WW_kWh = 1000;
    HourPlant anlage;
    anlage.WaterCheck = true;
    anlage.w.Q_WW_Tag = 10;
    FieldTexts felder;
    jahr = Jahresergebnisse(s, anlage, 1, felder);
    EXPECT_EQ(felder.WRGspar, "90");    // 100 units of fuel
    EXPECT_EQ(felder.WRgCO2, "0.25");   // tonnes
    EXPECT_EQ(jahr.WRG_WW_Anteil, 27.4);  // 1000 of 3650 kWh
    EXPECT_NEAR(jahr.Saison_Wert, 2.4, 1e-12);

    // More heat than the year's hot water needs counts as the demand: at most 100 %.
    s.WRG_WW_kWh = 5000;
    jahr = Jahresergebnisse(s, anlage, 1, felder);
    EXPECT_EQ(jahr.WRG_WW_kWh, 3650);
    EXPECT_EQ(jahr.WRG_WW_Anteil, 100);
    EXPECT_EQ(felder.WRGspar, "328.5");

    // Heating only, its share of the heating demand.
    s.WRG_WW_kWh = 0;
    s.WRG_Heiz_kWh = 1500;
    s.Summe_Heizbedarf = 2000;
    anlage = {};
    anlage.HeizCheck = true;
    jahr = Jahresergebnisse(s, anlage, 1, felder);
    EXPECT_EQ(jahr.WRG_Heiz_Anteil, 75);
    EXPECT_EQ(jahr.WRG_WW_Anteil, 0);
    EXPECT_EQ(felder.WRGspar, "135");
}

TEST_F(CalculationTest, CostOfColdCutToTheThousandth) {
    EXPECT_EQ(Kaeltepreis(1000, 2.4, 10000), "0.041");  // 1000 / 24000 cut
    EXPECT_EQ(Kaeltepreis(1000, 0, 10000), std::nullopt);
    EXPECT_EQ(Kaeltepreis(1000, 2.4, 0), std::nullopt);
}

// The grid's figures of a calculation.
struct GridTest : CalculationTest {
    GridTest() { erg.Eff_Kennzahl = "SEPR"; }
    GridTexts Fuellen(const std::string& kWstunden) {
        Erg_fuell(Geprueft(form), Verd_Faktor, kWstunden, rt::NumberOf(kWstunden), erg);
        return Texte(erg.ERG_Spread);
    }
    double Verd_Faktor = 1;
    plant::Anlage form;
    SimulationResults erg;
};

TEST_F(GridTest, EnergiesAreCutAndSharesTruncated) {
    erg.Jahr.kWh_Verd = 1.9;
    erg.Jahr.kWh_Verfl = 3;
    erg.Jahr.Wasser_kg = 987;
    form.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Kuehlturm);
    const GridTexts g = Fuellen("15");
    EXPECT_TRUE(erg.RechPN2_sichtbar);
    EXPECT_EQ(erg.Label45, "SEPR");
    EXPECT_EQ(g[0][1], texte.VerbCapt_5);
    EXPECT_EQ(g[1][1], texte.Verdichter_Cap + " : ");
    EXPECT_EQ(g[1][2], " 1 kWh/a");
    EXPECT_EQ(g[1][3], " 12.66 %");  // 1.9 of 15
    EXPECT_EQ(g[2][3], " 20 %");
    EXPECT_EQ(g[6][1], "Summe Energiebedarf:");
    EXPECT_EQ(g[6][2], "15 kWh/a");
    EXPECT_EQ(g[6][3], "100%");
    EXPECT_EQ(g[7][1], "Kühlturm : ");
    EXPECT_EQ(g[7][2], " 0.9 m³  ");
    EXPECT_EQ(g[7][3], texte.HXCapt_17 + " /a");
    // Each figure carries the number its text shows, which the protocol reads; words and units carry none.
    const plant::ResultGrid& z = erg.ERG_Spread;
    EXPECT_EQ(z[1][2].zahl, 1);
    EXPECT_EQ(z[1][3].zahl, 12.66);
    EXPECT_EQ(z[6][2].zahl, 15);
    EXPECT_EQ(z[6][3].zahl, 100);
    EXPECT_EQ(z[7][2].zahl, 0.9);
    for (const auto& [r, c] : {std::pair{0, 1}, {1, 0}, {1, 1}, {6, 1}, {7, 3}}) EXPECT_EQ(z[r][c].zahl, 0) << r << c;
    erg.Jahr.kWh_Verd = 1;
    EXPECT_EQ(Fuellen("15")[1][3], " 6.66 %");
    erg.Jahr.kWh_Verd = 3;
    EXPECT_EQ(Fuellen("400")[1][3], " 0.75 %");
}

TEST_F(GridTest, WithoutAnAnnualEnergyTheSharesStayEmpty) {
    erg.Jahr.kWh_Verd = 100;
    for (const std::string T : {"", "0"}) {
        const GridTexts g = Fuellen(T);
        EXPECT_EQ(g[1][2], " 100 kWh/a");
        EXPECT_EQ(g[1][3], "");
        EXPECT_EQ(g[6][2], T + " kWh/a");
        EXPECT_EQ(g[6][3], "") << "no share of nothing";
    }
}

TEST_F(GridTest, RecoveryAndFreeCoolingRowsFollowTheirBoxes) {
    erg.Jahr.WRG_WW_kWh = 1234.5;
    erg.Jahr.WRG_WW_Anteil = 27.4;
    erg.Jahr.kWh_FreeC = 100;
    GridTexts g = Fuellen("900");
    const int nummern[] = {1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10, 0, 11};
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(g[r][0], nummern[r - 1] ? std::to_string(nummern[r - 1]) : "") << r;
    for (int r = 9; r <= 13; ++r) EXPECT_EQ(g[r][1] + g[r][2] + g[r][3], "") << r;

    form.HeizCheck = 1;  // either box fills all three rows
    form.FreeC_Check = 1;
    g = Fuellen("900");
    EXPECT_EQ(g[9][1], texte.WRG_Cap + " : ");
    EXPECT_EQ(g[10][1], texte.TalvCap_52 + " " + texte.Waermenutz_Cap + " : ");
    EXPECT_EQ(g[10][2], " 1234 kWh/a");
    EXPECT_EQ(g[10][3], " 27.4 %");
    EXPECT_EQ(g[11][2], " 0 kWh/a");
    EXPECT_EQ(g[13][2], " 100 kWh/a");
    EXPECT_EQ(g[13][3], " 10 %");  // the saving of saving plus T
}

TEST_F(GridTest, BackCalculationShowsTheConsumersAgainstTheTarget) {
    erg.Jahr.kWh_Verd = 30000;
    erg.Jahr.kWh_Verfl = 10000;
    Verd_Faktor = 2;  // not applied after a back-calculation
    erg.Jahr.WRG_Heiz_kWh = 2500.7;
    erg.Jahr.kWh_FreeC = 12500;
    form.HeizCheck = 1;
    form.FreeC_Check = 1;
    form.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Luft_aussen);
    Rueckrechnung_fuellen(Geprueft(form), 50000, " 50000", erg);
    const GridTexts g = Texte(erg.ERG_Spread);
    EXPECT_EQ(g[1][2], " 30000 kWh/a");
    EXPECT_EQ(g[1][3], " 60 %");
    EXPECT_EQ(g[2][3], " 20 %");
    EXPECT_EQ(g[6][1], "Summe Energiebedarf : ");
    EXPECT_EQ(g[6][2], " 50000 kWh/a");
    EXPECT_EQ(g[7][1], plant::Text(form, &plant::Anlage::Vfl_typ) + " : ");  // the condenser word once
    // The heat recovered and the saving of free cooling, as after a calculation; the saving's share is taken of the
    // saving and the target together.
    EXPECT_EQ(g[9][1], texte.WRG_Cap + " : ");
    EXPECT_EQ(g[11][2], " 2500 kWh/a");
    EXPECT_EQ(g[13][2], " 12500 kWh/a");
    EXPECT_EQ(g[13][3], " 20 %");
    EXPECT_TRUE(erg.Rueckrechnung);

    form.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Kuehlturm);
    Rueckrechnung_fuellen(Geprueft(form), 50000, " 50000", erg);
    EXPECT_EQ(erg.ERG_Spread[7][1].text, texte.Verfluessiger_Cap + " Kühlturm : ");
}

// A plant whose last run gave the seasonal ratio `eff`.
struct MepsTest : CalculationTest {
    MepsTest() {
        erg.Eff_Kennzahl = "SEPR";
        erg.Saisonwert_gueltig = true;
        form.Q0.text = "70";
        form.Tempbereich = plant::Wahl::Eintrag(plant::Temperaturbereich::Tempb_m6);
        form.LueftcapVerDa.text = "1";
        form.t_nutz.text = "2";
        form.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Luft_aussen);
    }
    void Test(double eff) {
        erg.Jahr.Saison_Wert = eff;
        MEPS_find(Geprueft(form), form.Tempbereich, erg);
    }
    plant::Anlage form;
    SimulationResults erg;
};

TEST_F(MepsTest, MinimumOfTheClassCorrectedForThePlant) {
    const Caption_Texte& t = texte;
    EXPECT_EQ(*Mindesteffizienz(Geprueft(form), form.Tempbereich), 3.91);  // 5.3 - 10^0.144
    form.Q0.text = "650";
    form.Tempbereich = plant::Wahl::Eintrag(plant::Temperaturbereich::Tempb_p10);
    form.t_nutz.text = "22";
    EXPECT_EQ(*Mindesteffizienz(Geprueft(form), form.Tempbereich), 5.72);

    form.Q0.text = "70";
    form.Tempbereich = plant::Wahl::Eintrag(plant::Temperaturbereich::Tempb_m6);
    form.LueftcapVerDa.text = "";
    form.Indir_opt = true;
    form.Vfl_typ = plant::Wahl::Eintrag(plant::Kondensator::Wasser);
    form.t_nutz.text = "0";
    EXPECT_EQ(*Mindesteffizienz(Geprueft(form), form.Tempbereich), 4.26);
    form.Rechart_combo = Choice(plant::Liste::Anlagentyp, " " + t.Rechart6_Txt + " ");
    EXPECT_EQ(*Mindesteffizienz(Geprueft(form), form.Tempbereich), 6.85);
    form.Tempbereich = plant::Wahl::Getippt("");  // class 2 as well
    EXPECT_EQ(*Mindesteffizienz(Geprueft(form), form.Tempbereich), 6.85);

    for (const std::string Q0 : {"0", "", "-5"}) {
        form.Q0.text = Q0;
        EXPECT_FALSE(Mindesteffizienz(Geprueft(form), form.Tempbereich)) << Q0;
    }
}

TEST_F(MepsTest, VerdictInGreenOrRed) {
    const double M = *Mindesteffizienz(Geprueft(form), form.Tempbereich);
    Test(M);  // equal passes
    EXPECT_TRUE(erg.Meps.gezeigt);
    EXPECT_EQ(erg.Meps.MEPS_OK_Label, "SEPR > MEPS");
    EXPECT_TRUE(erg.Meps.erfuellt);
    EXPECT_EQ(erg.Meps.Label2, "Die gewählte Anlagenauslegung erfüllt die Mindestanforderungen hinsichtlich der "
                               "Energieeffizienz nach der Kälte-Klima-Richtlinie.");
    EXPECT_EQ(erg.Meps.MEPS_Wert, M);
    EXPECT_EQ(erg.Meps.Eff_Wert, M);

    Test(M - 0.01);
    EXPECT_EQ(erg.Meps.MEPS_OK_Label, "SEPR < MEPS");
    EXPECT_FALSE(erg.Meps.erfuellt);
    EXPECT_EQ(erg.Meps.Label2, "Die gewählte Anlagenauslegung erfüllt nicht die Mindestanforderungen hinsichtlich "
                               "der Energieeffizienz nach der Kälte-Klima-Richtlinie.\r\n"
                               "Bitte passen Sie die Anlagenkonfiguration an.");
}

TEST_F(MepsTest, ScaleTicksAndMarkers) {
    // M = 2.96: 3.907 at a use temperature 11.54 K below the class's 2 °C. Below 2 M the short range.
    form.t_nutz.text = "-9,54";
    const double M = *Mindesteffizienz(Geprueft(form), form.Tempbereich);
    ASSERT_EQ(M, 2.96);
    Test(3.5);
    const plant::MepsDisplay& m = erg.Meps;
    using Ticks = std::array<std::string, 4>;
    EXPECT_EQ(m.Ticks, (Ticks{"5.92", "4.44", "2.96", "1.48"}));
    EXPECT_EQ(m.MEPS_Wert, M);
    EXPECT_EQ(m.Eff_Wert, 3.5);
    EXPECT_EQ(m.act_meps, "3.5");

    Test(2 * M);  // from twice the minimum on: the long range
    EXPECT_EQ(m.Ticks, (Ticks{"8.88", "5.92", "2.96", "1.48"}));

    // M = 1.16: its multiples cut to the hundredth of their decimal values, though 100 x 1.16 lies a trifle below 116
    // as a binary number.
    form.t_nutz.text = "-31,48";
    ASSERT_EQ(*Mindesteffizienz(Geprueft(form), form.Tempbereich), 1.16);
    Test(1.5);
    EXPECT_EQ(m.Ticks, (Ticks{"2.32", "1.74", "1.16", "0.58"}));
    Test(3);
    EXPECT_EQ(m.Ticks, (Ticks{"3.48", "2.32", "1.16", "0.58"}));
    form.t_nutz.text = "-9,54";

    form.Q0.text = "0,00655";  // a minimum of 0 judges nothing: no verdict and no scale
    EXPECT_FALSE(Mindesteffizienz(Geprueft(form), form.Tempbereich));
    Test(1);
    EXPECT_FALSE(m.gezeigt);
    EXPECT_EQ(m.Ticks, (Ticks{"", "", "", ""}));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(MepsTest, NoVerdictWithoutACompleteRunForTheInputsShown) {
    Test(5);
    ASSERT_TRUE(erg.Meps.gezeigt);
    erg.Eingabe_geaendert = 1;  // an input changed since
    Test(5);
    EXPECT_FALSE(erg.Meps.gezeigt);
    EXPECT_EQ(erg.Meps.MEPS_Wert, 0);

    erg.Eingabe_geaendert = 0;
    erg.Saisonwert_gueltig = false;  // LeistZ shows a design-point value, or hours failed
    Test(5);
    EXPECT_FALSE(erg.Meps.gezeigt);

    erg.Saisonwert_gueltig = true;
    form.Q0.text = "0";
    Test(5);
    EXPECT_FALSE(erg.Meps.gezeigt);
}

}  // namespace
