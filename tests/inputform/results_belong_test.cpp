// The results on the form belong to the inputs shown: the verdict, the scale and the seasonal ratio's colour show
// only while the inputs are those of the last complete run; a calculation that stops takes the previous run's results
// off the form; a figure that cannot be formed stays empty; the annual course is asked for again after a cancel.
#include <gtest/gtest.h>

#include <algorithm>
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

// The verdict goes as soon as an input changes, on the results panel left open and on the plant page, and comes back
// when the inputs are those of the run again.
TEST_F(ResultsBelongTest, TheVerdictShowsOnlyWhileTheInputsAreThoseOfTheLastRun) {
    ASSERT_TRUE(Urteil_gezeigt());
    ASSERT_EQ(form.MEPS_OK_Label.Caption(), "SEPR > MEPS");
    const struct {
        const char* was;
        std::function<void()> aendern, zurueck;
    } faelle[] = {
        {"a capacity typed", [&] { TypeInto(form.Q0, "400"); }, [&] { TypeInto(form.Q0, "25"); }},
        {"a capacity typed and Enter", [&] { TypeAndEnter(form.Q0, "400"); }, [&] { TypeAndEnter(form.Q0, "25"); }},
        {"a condenser type typed", [&] { TypeInto(form.Vfl_typ, "Verflüssiger"); },
         [&] { testing_ui::PressEnter(form.Vfl_typ); }},
        // The condenser difference counts through the value its rule takes from it at Enter or the next command
        // (which then shows the design point's figure: the last case).
        {"a condenser difference typed", [&] { TypeInto(form.dtVerfl, "15"); }, [&] { TypeInto(form.dtVerfl, "8"); }},
    };
    for (const auto& fall : faelle) {
        Panel_oeffnen();
        fall.aendern();
        ASSERT_TRUE(form.RechPN2.Visible()) << fall.was;
        EXPECT_FALSE(Urteil_gezeigt()) << fall.was;
        EXPECT_EQ(form.ERG_Spread.TextMatrix(6, 2), " 32747 kWh/a") << fall.was << ": the energy grid of the last run";
        fall.zurueck();
        if (fall.was == std::string("a condenser type typed")) {
            // "Verflüssiger" is no entry: refused, and the list shows its entry again.
            EXPECT_EQ(Meldungen().size(), 1u);
            continue;
        }
        EXPECT_TRUE(Urteil_gezeigt()) << fall.was;
    }
    EXPECT_TRUE(Urteil_gezeigt());
    EXPECT_EQ(form.LeistZ.Caption(), "4.07");
    EXPECT_TRUE(Meldungen().empty());
}

// A figure of the design point written where the seasonal ratio stood is no verdict.
TEST_F(ResultsBelongTest, ADesignPointFigureIsNeverColouredAsAVerdict) {
    const struct {
        const char* was;
        std::function<void()> rechnen;
    } faelle[] = {
        {"the design-point button",
         [&] {
             Zeigen(form.Leistbutt);
             ClickOn(form.Leistbutt);
         }},
        {"a plant type picked", [&] { testing_ui::Pick(form.Rechart_combo, form.Rechart_combo.List(3)); }},
        // The refrigerant of the run picked again asks the question all the same.
        {"a refrigerant picked", [&] { testing_ui::Pick(form.KaelteM, "R290"); }},
    };
    for (const auto& fall : faelle) {
        Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
        Berechnen();
        ASSERT_EQ(form.LeistZ.BackColor(), inputform::kMEPS_erreicht);
        fall.rechnen();
        EXPECT_NE(form.LeistZ.Caption(), "") << fall.was;
        EXPECT_NE(form.LeistZ.Caption(), "4.07") << fall.was;
        EXPECT_NE(form.LeistZ.BackColor(), inputform::kMEPS_erreicht) << fall.was;
        Meldungen();
    }
}

// The fan classes, the fin spacing, the size classes, the condenser difference and the number of compressors are
// printed beside the results: after a change the print calculates first.
TEST_F(ResultsBelongTest, APrintAfterAPickThatTheProtocolPrintsCalculatesFirst) {
    const struct {
        ui::ComboBox& liste;
        int platz;  // an entry the propane sample does not hold
    } faelle[] = {{form.VERFL_Eff_combo, 0}, {form.VERDA_Eff_combo, 5}, {form.Lamm_AB_combo, 5}, {form.vdsize, 0},
                  {form.VFlsize, 0},          {form.dtVerfl, 0},         {form.Leitungsdimension, 0}};
    for (const auto& fall : faelle) {
        Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
        Berechnen();
        Fenster();
        Zeigen(fall.liste);
        ASSERT_NE(fall.liste.List(fall.platz), fall.liste.Text());
        testing_ui::Pick(fall.liste, fall.liste.List(fall.platz));
        ClickOn(form.Printbutt_l);
        EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"}) << fall.liste.Name();
        Meldungen();
    }
}

// The funding capacity stands in the protocol's head of figures: a capacity typed after the run is printed only
// with results calculated for it.
TEST_F(ResultsBelongTest, APrintAfterTheFundingCapacityChangedCalculatesFirst) {
    Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
    Berechnen();
    Fenster();
    Zeigen(form.WartungI);
    testing_ui::TypeAndEnter(form.WartungI, "40");
    ClickOn(form.Printbutt_l);
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    Meldungen();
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

// Every refusal of the calculation start takes the previous run's results off the form, as a stopped calculation
// does: an entry typed into a list that is none of its entries, and a box the start's check refuses, at the calculate
// and at the print button. The panel shows no figure of the run before, the print button prints no protocol of it
// (it calculates again), and the results viewer shows no chart of it.
TEST_F(ResultsBelongTest, ARefusedStartLeavesNoPanelProtocolOrChartOfTheRunBefore) {
    const struct {
        const char* was;
        ui::Control& feld;
        std::function<void()> aendern;
        ui::Control& knopf;
    } faelle[] = {
        {"a condenser type that is no entry, calculate", form.Vfl_typ,
         [&] { TypeInto(form.Vfl_typ, "Verflüssiger"); }, form.Rechbutt_l},
        {"a condenser type that is no entry, print", form.Vfl_typ, [&] { TypeInto(form.Vfl_typ, "Verflüssiger"); },
         form.Printbutt_l},
        {"a refrigerant that is no entry, print", form.KaelteM, [&] { TypeInto(form.KaelteM, "R22"); },
         form.Printbutt_l},
        {"a capacity that is no number, print", form.Q0, [&] { TypeInto(form.Q0, "abc"); }, form.Printbutt_l},
    };
    for (const auto& fall : faelle) {
        Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
        Berechnen();
        ASSERT_EQ(form.LeistZ.Caption(), "4.07") << fall.was;
        Fenster();
        Meldungen();
        Zeigen(fall.feld);
        fall.aendern();
        Zeigen(fall.knopf);
        ClickOn(fall.knopf);
        EXPECT_EQ(Meldungen().size(), 1u) << fall.was;
        EXPECT_EQ(Fenster(), Fenster_Liste{}) << fall.was;
        for (const ui::Label* feld : {&form.LeistZ, &form.Kaelte_P, &form.BetrKo, &form.co2consum})
            EXPECT_EQ(feld->Caption(), "") << fall.was << ": " << feld->Name();
        EXPECT_EQ(form.kWstunden.Text(), "") << fall.was;
        Panel_oeffnen();
        EXPECT_FALSE(Urteil_gezeigt()) << fall.was;
        EXPECT_EQ(form.ERG_Spread.TextMatrix(6, 2), "") << fall.was << ": no figures of the run before";
        Zeigen(form.DiaG_l);
        ClickOn(form.DiaG_l);
        EXPECT_EQ(Fenster(), Fenster_Liste{}) << fall.was << ": no chart of the run before";
        Zeigen(form.Printbutt_l);
        ClickOn(form.Printbutt_l);
        const Fenster_Liste danach = Fenster();
        EXPECT_EQ(std::count(danach.begin(), danach.end(), "ErgebEdit"), 0)
            << fall.was << ": no protocol of the run before";
        Meldungen();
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

// A run never takes the annual course confirmed for another plant, nor the course before one whose dialog was
// cancelled: the back-calculation asks for the course again.
TEST_F(FreshFormTest, ABackCalculationAsksForTheAnnualCourseOfItsOwnPlant) {
    const struct {
        const char* was;
        std::function<void()> vorher;
    } faelle[] = {
        {"another plant calculated before",
         [&] {
             Projekt_oeffnen("Beispiel Ammoniak Sole Prozesskaelte.prj");
             Berechnen();
             Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
         }},
        {"the course cancelled at a calculation",
         [&] {
             Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
             Berechnen();
             jahresgang_bestaetigen = false;
             Berechnen();
             jahresgang_bestaetigen = true;
         }},
    };
    for (const auto& fall : faelle) {
        fall.vorher();
        Fenster();
        TypeAndEnter(form.kWstunden, "40000");
        EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"}) << fall.was;
        EXPECT_GT(std::stod(form.Q0.Text()), 25) << fall.was;
    }
}

// What was typed into the plant before and not taken is forgotten when a project is opened, also a text equal to
// the project's own: the next command calculates the project as it was saved.
TEST_F(FreshFormTest, OpeningAProjectForgetsWhatWasTypedAndNotTaken) {
    Projekt_oeffnen("Beispiel CO2 transkritisch Parallelverdichtung.prj");
    Zeigen(form.dtVerfl);
    TypeInto(form.dtVerfl, "8");
    Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
    const std::string Lueftcap = form.Lueftcap.Text();
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(form.Lueftcap.Text(), Lueftcap);
    EXPECT_EQ(form.LeistZ.Caption(), "4.07");
}

}  // namespace
}  // namespace inputform_test

