// Transcritical CO2: the state from the refrigerant and Tc with its captions and fields, the checked gas-cooler
// pressure, the optimum pressure and the pick of the refrigerant.
#include <gtest/gtest.h>

#include "refrigerant/fluid.h"
#include "rules/co2_rules.h"
#include "real_click.h"
#include "rules_fixture.h"
#include "shell/language_texts.h"
#include "simulation/cycle_calculation.h"

namespace rules_test {

using shell::texte;

namespace {

// Each test starts from a plant set up with "CO2" and a form that is already shown, so the
// Visible() checks below read controls of a displayed form.
class CO2RulesTest : public RulesTest {
protected:
    CO2RulesTest() {
        Plant("CO2");
        form.Show();
    }
};

TEST_F(CO2RulesTest, TheStateFollowsTheRefrigerantAndTc) {
    // Each case holds the refrigerant name, the Tc text and the gas-cooler pressure text typed,
    // then the expected transcritical flag, the pressure field's text after the rule, and the
    // stored pressure in bar.
    struct Fall {
        std::string name, Tc, P_gasK;
        int transkritisch;
        std::string P_gasK_nachher;
        double pGasK_bar;
    };
    // At 36 °C, an empty pressure or "0" becomes 95, while a typed 100 stays. Tc 31 is subcritical
    // but 31.5 and the comma spelling "31,5" are not, so only temperatures above 31 count. "CO2"
    // and " co2 " with spaces count like R744, even with an empty Tc. "-5" stays in the field but
    // is stored as 0. R290 never turns transcritical.
    const Fall faelle[] = {
        {"R744", "36", "", 1, "95", 95},     {"R744", "36", "0", 1, "95", 95},   {"R744", "36", "100", 1, "100", 100},
        {"R744", "31", "", 0, "", 0},        {"R744", "31.5", "", 1, "95", 95},  {"R744", "31,5", "", 1, "95", 95},
        {"CO2", "", "", 1, "95", 95},        {" co2 ", "36", "", 1, "95", 95},   {"R744", "36", "-5", 1, "-5", 0},
        {"R290", "45", "", 0, "", 0},
        // The default a transcritical plant showed goes with the state; a pressure typed stays for the next one.
        {"R744", "25", "95", 0, "", 0},      {"R744", "25", "100", 0, "100", 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name + " " + fall.Tc + " " + fall.P_gasK);
        form.Anlage.KaelteM_Name = fall.name;
        // The stored pressure is cleared before each case, so the value checked afterwards can
        // only come from this rule run.
        form.Anlage.pGasK_bar = 0;
        form.Tc.SetText(fall.Tc);
        form.P_gasK.SetText(fall.P_gasK);
        form.Regel([](plant::Anlage& a) { rules::CO2_Anpass(a, 1); });
        EXPECT_EQ(form.Anlage.CO2_Transkrit, fall.transkritisch);
        EXPECT_EQ(form.P_gasK.Text(), fall.P_gasK_nachher);
        EXPECT_EQ(form.Anlage.pGasK_bar, fall.pGasK_bar);
        // The rule never rewrites Tc, whatever the spelling or emptiness of the text typed.
        EXPECT_EQ(form.Tc.Text(), fall.Tc);
        // The five gas-cooler controls must be visible exactly in the transcritical cases. The
        // casts give the initializer list one element type, and Name() in the message tells which
        // control failed.
        for (const ui::Control* c : {static_cast<const ui::Control*>(&form.P_gasK), static_cast<const ui::Control*>(&form.P_GK),
                                     static_cast<const ui::Control*>(&form.ParaL_Check),
                                     static_cast<const ui::Control*>(&form.Paral_lab),
                                     static_cast<const ui::Control*>(&form.Druck_butt)})
            EXPECT_EQ(c->Visible(), fall.transkritisch == 1) << c->Name();
    }
}

TEST_F(CO2RulesTest, TheCaptionsNameTheGasCoolerOnlyWhileTranscritical) {
    // The condenser caption is saved before the rule runs, because the rule replaces
    // Verfluessiger_Cap in place with the gas-cooler word while transcritical.
    const shell::Caption_Texte& t = texte;
    const std::string kondensator = t.Caption_14_Start;
    form.Tc.SetText("40");
    form.Regel([](plant::Anlage& a) { rules::CO2_Anpass(a, 1); });
    // rest is the text of hint 19 after its first 'X'; it forms the middle of Label6's caption.
    const std::string& hinweis = t.Hinweis_Cap[19];
    const std::string rest = hinweis.substr(hinweis.find('X') + 1);
    EXPECT_EQ(form.Label6.Caption(), t.Temperatur_Cap + " " + rest + " " + t.GasK_Cap + " /[°C] : ");
    EXPECT_EQ(form.P_GK.Caption(), t.Druck_Cap + " " + t.GasK_Cap + " /[bar a] : ");
    EXPECT_EQ(form.Label50.Caption(), t.TempDiff_Cap + " " + t.GasK_Cap + " /[K] : ");
    EXPECT_EQ(t.Verfluessiger_Cap, t.GasK_Cap);
    // Label8's transcritical caption is kept only to check at the end that it was not empty.
    const std::string groesse = form.Label8.Caption();

    // Back below 31 °C: the condenser word of the language in every caption.
    form.Tc.SetText("25");
    form.Regel([](plant::Anlage& a) { rules::CO2_Anpass(a, 1); });
    EXPECT_EQ(t.Verfluessiger_Cap, kondensator);
    EXPECT_EQ(form.Label6.Caption(), t.Temperatur_Cap + " " + t.Verfluessigung_Cap + " /[°C] : ");
    EXPECT_EQ(form.Label8.Caption(), t.Flaeche_Cap + "/" + t.Leistung_Cap + " " + kondensator + " :");
    EXPECT_EQ(form.Label50.Caption(), t.TempDiff_Cap + " " + kondensator + " /[K] : ");
    EXPECT_NE(groesse, "");
}

TEST_F(CO2RulesTest, TheGasCoolerPressureIsCheckedOnEnter) {
    form.Tc.SetText("35");
    form.Regel([](plant::Anlage& a) { rules::CO2_Anpass(a, 1); });
    // A known stored pressure is set so the test can see whether the refused entry left it
    // untouched.
    form.Anlage.pGasK_bar = 95;
    TypeAndEnter(form.P_gasK, "70");
    const std::vector<std::string> boxen = Boxes();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].find("< 74 bar !"), std::string::npos);
    // The box keeps what was typed, for the command's check to name it.
    EXPECT_EQ(form.P_gasK.Text(), "70");
    EXPECT_EQ(form.Anlage.pGasK_bar, 95);

    // Exactly 74 is accepted and stored, so the lower limit is inclusive.
    TypeAndEnter(form.P_gasK, "74");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(form.Anlage.pGasK_bar, 74);

    // A subcritical plant takes no pressure.
    form.Tc.SetText("30");
    // Tc is only typed as 30, with no separate rule call, yet the Enter neither warns nor stores
    // 60. The Enter path therefore judges the new Tc itself.
    TypeAndEnter(form.P_gasK, "60");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(form.Anlage.pGasK_bar, 74);
}

TEST_F(CO2RulesTest, TheButtonProposesTheOptimumPressure) {
    form.Tc.SetText("35");
    form.t0.SetText("-10");
    form.Regel([](plant::Anlage& a) { rules::CO2_Anpass(a, 1); });
    testing_ui::ClickOn(form.Druck_butt);
    // With Tc 35 and t0 -10, the proposal is written with a point as the decimal separator.
    EXPECT_EQ(form.P_gasK.Text(), "89.6");

    // Outside 10 to 55 °C the formula has no optimum: the pressure stays.
    form.Tc.SetText("60");
    testing_ui::ClickOn(form.Druck_butt);
    EXPECT_EQ(form.P_gasK.Text(), "89.6");
}

TEST_F(CO2RulesTest, PickingTheRefrigerantSetsItsStateAndShowsItsGWP) {
    // At 45 °C, R744 is above 31 and turns transcritical; the tooltip carries the name and GWP 1.
    // Fluid_von must then find the fluid with a positive Satt_Zeilen.
    form.Tc.SetText("45");
    Pick(form.KaelteM, "R744");
    EXPECT_EQ(form.Anlage.CO2_Transkrit, 1);
    EXPECT_EQ(form.KaelteM.ToolTipText(), form.Anlage.KaelteM_Name + "/ GWP = 1");
    EXPECT_GT(refrigerant::Fluid_von(form.Anlage.KaelteM_Name)->Satt_Zeilen, 0);
    Pick(form.KaelteM, "PROPAN");
    EXPECT_EQ(form.Anlage.CO2_Transkrit, 0);
    EXPECT_FALSE(form.P_gasK.Visible());
    EXPECT_EQ(form.KaelteM.ToolTipText(), form.Anlage.KaelteM_Name + "/ GWP = 3");
    // Each pick asks the design point's question and nothing else.
    EXPECT_EQ(Boxes(), std::vector<std::string>(2, simulation::Winterfrage::Text()));
}

}  // namespace

}  // namespace rules_test
