// Every road to a figure passes the calculation start: Enter in the annual energy after a run (the back-calculation)
// refuses what the calculate button refuses, with the same message, and shows the rows the calculation shows; it
// asks for the annual course again once the application range the course was made for has changed. The way out
// with cancel leaves the next start the energy price in effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_session.h"
#include "platform/ui/application.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/number_text.h"
#include "real_click.h"
#include "sample_projects.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;
using testing_ui::Pick;
using testing_ui::TypeAndEnter;
using Fenster_Liste = std::vector<std::string>;

namespace {

using testing_samples::kPropan;
using testing_samples::kAmmoniak;
using testing_samples::kCO2;

using CalculationRoadsTest = FormSession;

// The CO2 sample fails its minimum (3.31); the back-calculation of its own annual energy must not turn a change the
// calculate button refuses into a pass. Each change is made after a run, so that the annual course is confirmed.
TEST_F(CalculationRoadsTest, TheBackCalculationRefusesWhatTheCalculateButtonRefuses) {
    const struct {
        const std::string& projekt;
        ui::ComboBox& liste;
        std::string eintrag;  // picked; none: the entry shown picked again
    } faelle[] = {
        {kCO2, form.WinterRGart, "ohne Winterregelung"},
        {kCO2, form.WinterRGart, "15 °C"},
        // The range's defaults move t0 to -4 °C, where the compressor needs a warmer winter.
        {kCO2, form.Tempbereich, ""},
        {kPropan, form.WinterRGart, "ohne Winterregelung"},
        {kAmmoniak, form.WinterRGart, "12 °C"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.projekt + ", " + fall.liste.Name() + " " + fall.eintrag);
        Projekt_oeffnen(fall.projekt);
        Berechnen();
        const std::string Q0 = form.Q0.Text(), kWstunden = form.kWstunden.Text();
        Fenster();
        Zeigen(fall.liste);
        Pick(fall.liste, fall.eintrag.empty() ? fall.liste.Text() : fall.eintrag);
        Meldungen();
        Zeigen(form.Rechbutt_l);
        Berechnen();
        const std::vector<std::string> berechnung = Meldungen();
        ASSERT_EQ(berechnung.size(), 1u);
        EXPECT_NE(berechnung[0].find("Winterregelung zu niedrig"), std::string::npos) << berechnung[0];
        EXPECT_TRUE(Fenster().empty());

        TypeAndEnter(form.kWstunden, kWstunden);
        EXPECT_EQ(Meldungen(), berechnung);
        EXPECT_TRUE(Fenster().empty());
        EXPECT_EQ(form.Q0.Text(), Q0);
        EXPECT_EQ(form.LeistZ.Caption(), "");
        EXPECT_EQ(form.MEPS_OK_Label.Caption(), "");
        EXPECT_FALSE(form.RechPN2.Visible());
    }
}

// The ammonia sample recovers heat and cools freely: after the back-calculation of its own annual energy the grid
// and the protocol carry those rows as after the calculation.
TEST_F(CalculationRoadsTest, TheBackCalculationShowsTheRowsOfTheCalculation) {
    Projekt_oeffnen(kAmmoniak);
    Berechnen();
    ASSERT_EQ(form.LeistZ.Caption(), "6.51");
    std::vector<std::string> zeilen;
    for (int r = 9; r <= 13; ++r) zeilen.push_back(form.ERG_Spread.TextMatrix(r, 1));
    // Its heating and free cooling.
    for (int r : {11, 13}) ASSERT_GT(rt::NumberOf(form.ERG_Spread.TextMatrix(r, 2)), 0) << r;

    TypeAndEnter(form.kWstunden, form.kWstunden.Text());
    ASSERT_TRUE(Meldungen().empty());
    ASSERT_TRUE(form.RechPN2.Visible());
    for (int r = 9; r <= 13; ++r) EXPECT_EQ(form.ERG_Spread.TextMatrix(r, 1), zeilen[r - 9]) << r;
    for (int r : {11, 13}) EXPECT_GT(rt::NumberOf(form.ERG_Spread.TextMatrix(r, 2)), 0) << r;

    Fenster();
    ClickOn(form.Printbutt_l);
    ASSERT_EQ(Fenster(), Fenster_Liste{"ErgebEdit"});
    const std::string protokoll = rt::AnsiToUtf8(testing_files::ReadBytes(daten / "ergEN1.DAT"));
    for (int r : {11, 13}) {
        const std::string zeile = protokoll.substr(protokoll.find(form.ERG_Spread.TextMatrix(r, 1)));
        EXPECT_NE(zeile.substr(0, zeile.find('\n')).find(form.ERG_Spread.TextMatrix(r, 2)), std::string::npos) << r;
    }
}

// The annual course belongs to the application range it was confirmed for: after another range is picked, the
// back-calculation asks for the course of that range and scales the capacity from it.
TEST_F(CalculationRoadsTest, TheBackCalculationAsksForTheCourseOfTheRangeShown) {
    Projekt_oeffnen(kPropan);
    Berechnen();
    Fenster();
    TypeAndEnter(form.kWstunden, "40000");
    EXPECT_TRUE(Fenster().empty()) << "the course confirmed for the plant is taken";

    Projekt_oeffnen(kPropan);
    Berechnen();
    Fenster();
    Zeigen(form.AnwendBereich);
    Pick(form.AnwendBereich, "Prozesskälte Industrie");
    TypeAndEnter(form.kWstunden, "40000");
    EXPECT_EQ(Fenster(), Fenster_Liste{"JahresGang"});
    EXPECT_DOUBLE_EQ(rt::NumberOf(form.Q0.Text()), 23.36);
    EXPECT_TRUE(Meldungen().empty());
}

// Cancel keeps no price, typed with Enter (which writes the energy data file at once) or without: the file stays as
// the start found it, here where the form started without it.
TEST_F(CalculationRoadsTest, CancelKeepsNoEnergyData) {
    ASSERT_FALSE(testing_files::Exists(daten / "energk.dat"));
    Projekt_oeffnen(kPropan);
    testing_ui::TypeAndEnter(form.EnergKost, "0,30");
    ASSERT_EQ(testing_files::ReadBytes(daten / "energk.dat"), "0,0,.3,0,.38\r\n");
    testing_ui::TypeInto(form.Spezco2emission, "0,4");
    ClickOn(form.Command3D2_l);
    EXPECT_TRUE(ui::EndRequested());
    ui::ResetEnd();
    EXPECT_FALSE(testing_files::Exists(daten / "energk.dat"));
}

}  // namespace
}  // namespace inputform_test
