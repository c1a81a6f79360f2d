// The transcritical state of a CO2 plant never contradicts the condensing temperature shown: after every rule that
// writes Tc, and so at every design point, the state, the gas-cooler pressure field and the captions follow it.
#include <gtest/gtest.h>

#include <string>

#include "form_session.h"
#include "real_click.h"
#include "shell/language_texts.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;
using testing_ui::Pick;

namespace {

struct CO2StateTest : FormSession {
    CO2StateTest() { Projekt_oeffnen("Beispiel CO2 transkritisch Parallelverdichtung.prj"); }

    // The design point of the plant shown, as the button beside the winter control computes it (No: the power).
    std::string Auslegungspunkt() {
        Zeigen(form.Leistbutt);
        ClickOn(form.Leistbutt);
        return form.LeistZ.Caption();
    }

    // The state the form shows agrees with its Tc.
    void Stimmt_mit_Tc() {
        const bool transkritisch = std::stod(form.Tc.Text()) > 31;
        EXPECT_EQ(form.Anlage.CO2_Transkrit, transkritisch ? 1 : 0) << "Tc " << form.Tc.Text();
        EXPECT_EQ(form.P_gasK.Visible(), transkritisch);
        EXPECT_EQ(form.Label6.Caption().find(shell::texte.GasK_Cap) != std::string::npos, transkritisch);
    }

    void Waehlen(ui::ComboBox& liste, const std::string& eintrag) {
        Zeigen(liste);
        if (liste.Text() == eintrag) liste.SetText("");
        Pick(liste, eintrag);
        Meldungen();
    }
};

// At 41 °C the gas cooler's design point holds its compressors at isentropic compression (the law gives them less).
TEST_F(CO2StateTest, EnterInTcLeavesTheStateOfTheTcItGives) {
    form.Tc.SetText("41");
    const std::string bei_41 = Auslegungspunkt();
    Zeigen(form.Tc);
    testing_ui::TypeAndEnter(form.Tc, "31");
    EXPECT_EQ(form.Tc.Text(), "41");
    Stimmt_mit_Tc();
    EXPECT_EQ(Auslegungspunkt(), bei_41);
    EXPECT_EQ(bei_41, "2.01");
}

TEST_F(CO2StateTest, ASizeClassPickedTwiceGivesOnePresetInItsState) {
    Waehlen(form.Vfl_typ, form.Vfl_typ.List(1));  // indoors
    Stimmt_mit_Tc();
    for (int mal = 1; mal <= 2; ++mal) {
        Waehlen(form.VFlsize, shell::texte.Stufe3_1);
        EXPECT_EQ(form.Tc.Text(), "35") << mal;
        Stimmt_mit_Tc();
        EXPECT_EQ(Auslegungspunkt(), "2.82") << mal;
    }
}

TEST_F(CO2StateTest, APlantTypePickedTwiceGivesOnePreset) {
    Waehlen(form.Rechart_combo, shell::texte.Rechart6_Txt);  // the booster: subcritical at -6 °C
    Stimmt_mit_Tc();
    for (int mal = 1; mal <= 2; ++mal) {
        Waehlen(form.Rechart_combo, shell::texte.Rechart3_Txt);
        EXPECT_EQ(form.Tc.Text(), "40") << mal;
        EXPECT_EQ(form.dtVerfl.Text(), "5") << mal;
        Stimmt_mit_Tc();
    }
}

}  // namespace
}  // namespace inputform_test
