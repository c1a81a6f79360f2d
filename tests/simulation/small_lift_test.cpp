// Plants of tests/fixtures/small_lift, whose hours run at small lifts.
// - The propane/butane blend on a booster: its compression at a lift of 1.7 to 8.2 K got no isentropic work above 0
//   from the tables (the suction gas was taken at the evaporating temperature, below the dew point of the blend's
//   raised evaporating pressure), and every such hour was held at the lowest condensing pressure: 10 kW at -10 °C
//   under an upper stage of -6 °C printed SEPR 1.79 (every hour held at 59.5 °C), 1 kW at 2 °C with floating
//   evaporation under 10 °C printed 4.66, where the same plant with propane printed 30.79. Each now runs its hours at
//   its upper stage, its compressors above their isentropic work, no hour held, and keeps the figure of before the
//   stand test asked for that work.
// - CO2 on a booster whose Tc box holds 32 °C while its upper stage gives 15 °C, its evaporating temperature: its hours
//   ran at the upper stage, at a lift of 0 or held a few kelvin above it, and the year passed at SEER 13.58. Opened,
//   calculated or run by year_run, it is refused as the form refuses it typed, naming the upper stage's values that
//   compute.
// - Cascades whose project keeps a Tc box below their evaporating temperature (ethane at 0 °C whose hours condense at
//   15 °C with -5 °C kept, ethylene at -30 °C at 4 °C with -35 °C kept) were refused against that Tc, naming an
//   evaporating temperature 6 K colder than the plant's. They open with the Tc their upper stage gives and compute as
//   their hours run.
#include <string>

#include "named_values_fixture.h"
#include "plant/field_table.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "project/project_reading.h"
#include "shell/language_texts.h"
#include "simulation/input_check.h"

namespace {

using simulation::HourRow;

std::string Pfad(const std::string& name) { return std::string(WENDRASOL_FIXTURES_DIR) + "/small_lift/" + name + ".prj"; }

struct SmallLift : NamedValuesTest {
    void Year(const std::string& name) {
        const auto a = project::Projekt_lesen(Pfad(name));
        ASSERT_TRUE(a) << name;
        messages.clear();
        erg = simulation::SimulationResults{};
        Rechnen(*a);
    }
};

TEST_F(SmallLift, ABlendAtASmallLiftKeepsItsCycle) {
    const struct {
        const char* plant;
        const char* urteil;
    } cases[] = {{"r290_600_booster_10kW", "18.29 SEPR > MEPS COP_min 35.55"},
                 {"r290_600_booster_1kW_floating", "35.31 SEPR > MEPS COP_min 18.37"},
                 {"r290_booster_1kW_floating", "30.79 SEPR > MEPS COP_min 15.83"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        Year(c.plant);
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_TRUE(erg.Saisonwert_gueltig);
        EXPECT_EQ(erg.Felder.Punkt.LeistZ.value_or("") + " " + erg.Meps.MEPS_OK_Label + " COP_min " +
                      rt::CStr(erg.Jahr.COP_min),
                  c.urteil);
        EXPECT_EQ(erg.Jahr.Stunden_gehalten, 0);
        for (const HourRow& r : erg.Stunden) {
            if (r.p.L == 0) continue;
            EXPECT_FALSE(r.p.gehalten);
            EXPECT_GT(r.p.tc - r.p.t0, 0);
            EXPECT_LT(r.p.tc - r.p.t0, 9);
            // The compressors work above their isentropic work, which the tables give above 0.
            EXPECT_GT(r.p.P_Isentrop.value_or(0), 0);
            EXPECT_GE(r.p.P_Kreislauf, r.p.P_Isentrop.value_or(0));
        }
    }
}

// Opened as a project or the working state, the condensing temperature is taken from the upper stage as the form's
// rule takes it (the file keeps 32 °C), and the upper stage is not taken, naming the values with which the plant
// computes; typed into the field (its rule sets Tc), both ends of that range give a year. The calculate button and
// year_run say the same and calculate nothing.
TEST_F(SmallLift, ABoosterWhoseUpperStageIsItsEvaporationIsRefusedWhereverItIsRun) {
    const std::string zeile = "Eintrag 48 (Temperatur Verflüssigung (obere Stufe)): \"15\" gibt Temperatur "
                              "Verflüssigung = 15 °C, nicht mindestens 1 K über Temperatur Verdampfung = \"15\": die "
                              "Anlage rechnet hier mit 16 bis 57 °C.";
    const Geoeffnet geoeffnet = Oeffnen(Pfad("co2_booster_upper_stage_at_t0"));
    EXPECT_EQ(geoeffnet.meldung.substr(geoeffnet.meldung.find("\r\nEintrag") + 2), zeile);
    EXPECT_EQ(geoeffnet.anlage.Tc.text, "15");
    Werte_der_Zeilen_folgen(geoeffnet.anlage, geoeffnet.meldung);

    plant::Anlage datei = geoeffnet.anlage;
    plant::Text_setzen(datei, plant::Feld_von(&plant::Anlage::t_K_wasser), "15", shell::texte);
    const std::vector<std::string> meldungen = Meldungen(datei);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("Temperatur Verflüssigung (obere Stufe): \"15\" gibt"), std::string::npos)
        << meldungen[0];
    EXPECT_FALSE(erg.Saisonwert_gueltig);
    Folgen(datei);
}

// A cascade whose project keeps a Tc below its evaporating temperature opens with the Tc its upper stage gives, as the
// form's rule sets it; its evaporating temperature is judged against that, and the year runs as its hours do. The
// check of a command judges it so too where the Tc box holds another (a plant whose boxes were filled in without the
// rule), below or above the evaporating temperature.
TEST_F(SmallLift, ACascadeIsJudgedAtItsUpperStageWhateverItsTcBoxKeeps) {
    const struct {
        const char* plant;
        const char* tc;
        const char* urteil;
        double meps;
        const char* unter;  // a Tc within the table below the evaporating temperature, and one above it
        const char* ueber;
    } cases[] = {{"r170_cascade_tc_kept_minus_5", "15", "9.98 SEPR > MEPS", 8.66, "-5", "20"},
                 {"r1150_cascade_tc_kept_minus_35", "4", "3.61 SEPR > MEPS", 2.96, "-35", "-10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        const Geoeffnet geoeffnet = Oeffnen(Pfad(c.plant));
        EXPECT_EQ(geoeffnet.meldung, "");
        EXPECT_EQ(geoeffnet.anlage.Tc.text, c.tc);
        EXPECT_TRUE(Meldungen(geoeffnet.anlage).empty()) << messages.front();
        ASSERT_TRUE(erg.Saisonwert_gueltig);
        EXPECT_EQ(erg.Felder.Punkt.LeistZ.value_or("") + " " + erg.Meps.MEPS_OK_Label, c.urteil);
        EXPECT_DOUBLE_EQ(erg.Meps.MEPS_Wert, c.meps);
        for (const char* kept : {c.unter, c.ueber}) {
            plant::Anlage behalten = geoeffnet.anlage;
            behalten.Tc.text = kept;
            EXPECT_TRUE(simulation::Eingaben_pruefen(behalten).empty()) << kept;
        }
    }
}

}  // namespace
