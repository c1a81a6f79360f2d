// The results on the form belong to the inputs shown: the verdict, the scale and the seasonal ratio's colour show
// only while the inputs are those of the last complete run; a calculation that stops takes the previous run's results
// off the form; a figure that cannot be formed stays empty; the annual course is asked for again after a cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_session.h"
#include "real_click.h"
#include "inputform/form_layout.h"
#include "simulation/simulation_results.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;
using testing_ui::TypeAndEnter;
using testing_ui::TypeInto;
using Fenster_Liste = std::vector<std::string>;

namespace {

struct ResultsBelongTest : FormSession {
    ResultsBelongTest() {
        Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
        Berechnen();
        Fenster();
    }

    void Panel_oeffnen() {
        Zeigen(form.Command3D6);
        ClickOn(form.Command3D6);
        ASSERT_TRUE(form.RechPN2.Visible());
    }

    // The verdict, the scale with its markers and the colour of the seasonal ratio as the form shows them.
    bool Urteil_gezeigt() {
        const bool urteil = !form.MEPS_OK_Label.Caption().empty();
        EXPECT_EQ(form.Picture3.Visible(), urteil);
        EXPECT_EQ(form.Line3.Visible(), urteil);
        EXPECT_EQ(form.act_meps.Visible(), urteil);
        EXPECT_EQ(form.LeistZ.BackColor() == inputform::kMEPS_erreicht, urteil);
        return urteil;
    }
};

TEST_F(ResultsBelongTest, TheVerdictShowsOnlyWhileTheInputsAreThoseOfTheLastRun) {
    ASSERT_TRUE(Urteil_gezeigt());
    ASSERT_EQ(form.MEPS_OK_Label.Caption(), "SEPR > MEPS");
    Zeigen(form.Q0);
    TypeAndEnter(form.Q0, "400");
    Panel_oeffnen();
    EXPECT_EQ(form.ERG_Spread.TextMatrix(6, 2), " 32747 kWh/a") << "the energy grid of the last run";
    EXPECT_FALSE(Urteil_gezeigt());
    EXPECT_EQ(form.LeistZ.Caption(), "4.07");

    Zeigen(form.Q0);
    TypeInto(form.Q0, "25");
    Panel_oeffnen();
    EXPECT_TRUE(Urteil_gezeigt());
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(ResultsBelongTest, ACalculationThatStopsTakesThePreviousResultsOffTheForm) {
    const struct {
        const char* was;
        ui::Control& feld;
        std::function<void()> aendern;
    } faelle[] = {
        // Enter refuses it above the refrigerant's limit; the calculation stops outside the refrigerant's table.
        {"a condensing temperature of 500 °C typed", form.Tc, [&] { TypeInto(form.Tc, "500"); }},
        {"a winter control below the compressor's limit", form.WinterRGart,
         [&] { testing_ui::Pick(form.WinterRGart, "18 °C"); }},
    };
    for (const auto& fall : faelle) {
        Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
        Berechnen();
        ASSERT_EQ(form.LeistZ.Caption(), "4.07") << fall.was;
        Meldungen();
        Zeigen(fall.feld);
        fall.aendern();
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_FALSE(Meldungen().empty()) << fall.was;
        for (const ui::Label* feld : {&form.LeistZ, &form.Kaelte_P, &form.BetrKo, &form.co2consum})
            EXPECT_EQ(feld->Caption(), "") << fall.was << ": " << feld->Name();
        EXPECT_EQ(form.kWstunden.Text(), "") << fall.was;
        EXPECT_FALSE(form.RechPN2.Visible()) << fall.was;
        Panel_oeffnen();
        EXPECT_FALSE(Urteil_gezeigt()) << fall.was;
        EXPECT_EQ(form.ERG_Spread.TextMatrix(6, 2), "") << fall.was << ": no figures of the run before";
    }
}

// A cancelled annual course is no calculation that stopped: the results stay, their verdict only while they belong.
TEST_F(ResultsBelongTest, ACancelledAnnualCourseLeavesTheResults) {
    jahresgang_bestaetigen = false;
    Berechnen();
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    EXPECT_EQ(form.LeistZ.Caption(), "4.07");
    Panel_oeffnen();
    EXPECT_TRUE(Urteil_gezeigt());
}

// After a run the energy data are cleared: a design point then has an efficiency but no annual energy, cost or CO2,
// and the results panel keeps the run's total.
TEST_F(ResultsBelongTest, ADesignPointAfterARunLeavesFiguresItCannotFormEmpty) {
    Zeigen(form.Leistbutt);
    ClickOn(form.Leistbutt);
    EXPECT_NE(form.LeistZ.Caption(), "");
    EXPECT_NE(form.LeistZ.Caption(), "4.07");
    EXPECT_EQ(form.kWstunden.Text(), "");
    for (const ui::Label* feld : {&form.Kaelte_P, &form.BetrKo, &form.co2consum}) EXPECT_EQ(feld->Caption(), "") << feld->Name();
    Panel_oeffnen();
    EXPECT_EQ(form.ERG_Spread.TextMatrix(6, 2), " 32747 kWh/a");
    EXPECT_FALSE(Urteil_gezeigt());
}

// A back-calculation whose annual course is cancelled before any calculation asks for it again the next time,
// rather than take whatever annual-course file lies in the data folder.
using FreshFormTest = FormSession;

TEST_F(FreshFormTest, ABackCalculationAsksForTheAnnualCourseAgainAfterACancel) {
    Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
    jahresgang_bestaetigen = false;
    TypeAndEnter(form.kWstunden, "40000");
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    EXPECT_EQ(form.Q0.Text(), "25");
    EXPECT_EQ(form.kWstunden.Text(), "40000");
    jahresgang_bestaetigen = true;
    TypeAndEnter(form.kWstunden, "40000");
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    EXPECT_GT(std::stod(form.Q0.Text()), 25);
}

}  // namespace
}  // namespace inputform_test
