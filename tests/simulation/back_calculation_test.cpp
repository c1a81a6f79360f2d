// The back-calculation of the capacity from a known annual energy.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/str.h"
#include "shell/language_texts.h"
#include "simulation/back_calculation.h"
#include "plant/field_table.h"
#include "year_fixture.h"

namespace {

using namespace simulation;

double Gesamt(const Jahreswerte& j) { return j.kWh_Verd + j.kWh_Verfl + j.kWh_VerDa + j.kWh_Abtau + j.kWh_Pumpe; }

TEST_F(YearTest, TheCapacityThatNeedsTheTargetEnergy) {
    // The plant at 100 kW: its fans and pumps stay, its compressors and defrosting scale with the capacity.
    plant::Anlage form = Anlage("propane_air_cooled");
    form.Q0.text = "100";
    ASSERT_TRUE(Rechnen(form));
    const double D1 = 50000 - (erg.Jahr.kWh_Verfl + erg.Jahr.kWh_VerDa + erg.Jahr.kWh_Pumpe);
    const double D2 = D1 - erg.Jahr.kWh_Abtau * D1 / erg.Jahr.kWh_Verd;
    const double Q = std::floor(100 * (100 * D2 / erg.Jahr.kWh_Verd)) / 100;  // cut to 0.01 kW

    form.Q0.text = "25";
    form.kWstunden.text = "50000";
    erg = {};
    sim_host = {};
    ASSERT_TRUE(Q0_Rueckrech(form, energie, erg, sim_host));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(sim_host.dialog_modi.size(), 1u);  // the first run goes through the calculation start
    EXPECT_EQ(sim_host.laeufe, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(erg.Felder.Q0, rt::CStr(Q));
    EXPECT_NEAR(Gesamt(erg.Jahr), 50000, 0.01 * 50000);  // the second run needs about the target
    // The grid: the consumers of the second run against the target, and the heat it recovers as the calculation
    // at that capacity shows it.
    EXPECT_EQ(erg.Felder.Punkt.kWstunden, " 50000");
    const plant::ResultGrid g = erg.ERG_Spread;
    EXPECT_EQ(g[6][2].text, " 50000 kWh/a");
    EXPECT_EQ(g[1][3].text, rt::Str(std::floor(erg.Jahr.kWh_Verd * 10000 / 50000) / 100) + " %");
    EXPECT_EQ(g[7][1].text, plant::Text(form, &plant::Anlage::Vfl_typ) + " : ");
    EXPECT_TRUE(erg.Rueckrechnung);
    EXPECT_TRUE(erg.Meps.gezeigt);  // the second run's verdict
    EXPECT_FALSE(erg.laeuft);
    form.Q0.text = *erg.Felder.Q0;
    ASSERT_TRUE(Rechnen(form));
    ASSERT_NE(erg.ERG_Spread[10][2].text, "");  // the fixture recovers heat for hot water
    for (int r = 9; r <= 13; ++r) EXPECT_EQ(g[r], erg.ERG_Spread[r]) << r;
}

// After a run, each year of the back-calculation passes the calculation start, also when the annual course confirmed
// in the run lets it skip the dialog: it refuses what the calculate button refuses, with the same message, and runs
// no year. It takes that course only while the plant's application range and location are those the course was
// confirmed for; after a change of either it asks for the course again.
TEST_F(YearTest, AfterARunTheBackCalculationPassesTheCalculationStart) {
    const struct {
        const char* was;
        std::function<void(plant::Anlage&)> aendern;
        bool abgelehnt;
        std::size_t dialoge;
    } faelle[] = {
        {"nothing changed", [](plant::Anlage&) {}, false, 0},
        {"another application range",
         [](plant::Anlage& a) { a.AnwendBereich = plant::Wahl::Eintrag(plant::Anwendung::Profil2); }, false, 1},
        {"another location", [](plant::Anlage& a) { a.City_Name = "Hamburg"; }, false, 1},
        {"a winter control below the compressor's limit",
         [](plant::Anlage& a) { a.WinterRGart = plant::Wahl::Getippt("20 °C"); }, true, 0},
        {"a fan power the input check refuses", [](plant::Anlage& a) { a.Lueftcap.text = "-5"; }, true, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        plant::Anlage form = Anlage("propane_air_cooled");
        form.kWstunden.text = "50000";
        erg = {};
        ASSERT_TRUE(Rechnen(form));
        fall.aendern(form);
        // What the calculate button says now, from the state the run left.
        const SimulationResults nach_dem_Lauf = erg;
        messages.clear();
        ASSERT_TRUE(Rechnen(form));
        const std::vector<std::string> berechnung = messages;
        EXPECT_EQ(berechnung.size(), fall.abgelehnt ? 1u : 0u);

        erg = nach_dem_Lauf;
        messages.clear();
        sim_host = {};
        ASSERT_TRUE(Q0_Rueckrech(form, energie, erg, sim_host));
        EXPECT_EQ(messages, berechnung);
        EXPECT_EQ(sim_host.dialog_modi.size(), fall.dialoge);
        EXPECT_EQ(erg.Start_abgelehnt, fall.abgelehnt);
        EXPECT_EQ(erg.Felder.Q0.has_value(), !fall.abgelehnt);
    }
}

TEST_F(YearTest, ATargetThatLeavesNoCapacityIsRefused) {
    plant::Anlage form = Anlage("propane_air_cooled");
    form.Q0.text = "25";
    form.kWstunden.text = "5000";  // the fans alone need more
    ASSERT_TRUE(Q0_Rueckrech(form, energie, erg, sim_host));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Aus 5000 kWh/a lässt sich keine Kälteleistung über 0 kW zurückrechnen", 0), 0u);
    EXPECT_EQ(sim_host.laeufe.size(), 2u);  // only the run at 100 kW
    EXPECT_FALSE(erg.Felder.Q0);            // Q0 keeps its text
    EXPECT_FALSE(erg.Felder.Punkt.kWstunden);
    EXPECT_FALSE(erg.RechPN2_sichtbar);
    EXPECT_FALSE(erg.Meps.gezeigt);
    EXPECT_EQ(erg.Eingabe_geaendert, 1);
}

// The first run asks for the annual course; cancelled, the next back-calculation asks again.
TEST_F(YearTest, ACancelledAnnualCourseIsAskedForAgain) {
    plant::Anlage form = Anlage("propane_air_cooled");
    form.kWstunden.text = "50000";
    sim_host.bestaetigen = false;
    ASSERT_TRUE(Q0_Rueckrech(form, energie, erg, sim_host));
    EXPECT_EQ(erg.JG_gezeigt, 0);
    EXPECT_TRUE(sim_host.laeufe.empty());
    sim_host.bestaetigen = true;
    ASSERT_TRUE(Q0_Rueckrech(form, energie, erg, sim_host));
    EXPECT_EQ(sim_host.dialog_modi.size(), 2u);
    EXPECT_EQ(erg.JG_gezeigt, 1);
}

TEST_F(YearTest, NoBackCalculationWhileARunIsInProgress) {
    plant::Anlage form = Anlage("propane_air_cooled");
    form.kWstunden.text = "50000";
    bool abgelehnt = false;
    sim_host.bei_Stunde = [&] { abgelehnt = !Q0_Rueckrech(form, energie, erg, sim_host); };
    ASSERT_TRUE(Rechnen(form));
    EXPECT_TRUE(abgelehnt);
    EXPECT_EQ(sim_host.laeufe.size(), 2u);
}

}  // namespace
