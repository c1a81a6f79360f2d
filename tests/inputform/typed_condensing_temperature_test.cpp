// A condensing temperature typed into the box of an air-cooled condenser is not what the plant keeps: its rule takes
// the ambient temperature and the condenser's difference, and the winter control is judged against the temperature
// the rule keeps, not the one typed (20 °C or -5 °C typed leave the winter control of 25 °C, and the plant computes
// as before). What the rule makes of the value is said once, at Enter or at the command that takes the value typed; a value
// beyond the refrigerant's limit or its table says that too, and the box shows the temperature the plant keeps, the one
// it is calculated with; Tab and Enter give the same plant. On the propane sample (outdoor air, 8 K, winter control
// 25 °C, the ambient shown 32 °C, which the rule takes as 35 °C), in German and English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language_session.h"
#include "real_click.h"
#include "user_input.h"

namespace inputform_test {
namespace {

// The propane sample in the language.
class TypedCondensingTemperatureTest : public LanguageSession {
protected:
    TypedCondensingTemperatureTest() { modal.antwort = rt::vbYes; }

    // What the rule says of the value typed, and of the ambient temperature shown, which it takes as 35 °C.
    static std::string Wird_43(const std::string& getippt) {
        return De_En("Temperatur Verflüssigung: \"" + getippt +
                         "\" wird 43 °C: beim gewählten Verflüssiger folgt sie aus der Umgebungstemperatur 35 °C und "
                         "der Temperaturdifferenz Verflüssiger 8 K. Eine andere ergibt sich aus anderen Werten dort."
                         "\r\nUmgebungstemperatur: \"32\" wird 35 °C: beim gewählten Verflüssiger rechnet die Regel mit "
                         "dieser Umgebungstemperatur.",
                     "Temperature Condensation: \"" + getippt +
                         "\" becomes 43 °C: with the condenser chosen it follows from the Ambient temperature 35 °C "
                         "and the Temperature difference Condenser 8 K. Other values there give another one."
                         "\r\nAmbient temperature: \"32\" becomes 35 °C: with the condenser chosen the rule takes this "
                         "ambient temperature.");
    }
};

TEST_P(TypedCondensingTemperatureTest, WhatTheRuleMakesOfTheValueIsSaidOnce) {
    const struct {
        const char* getippt;
        std::string meldung;
        const char* winter;  // as the box shows it afterwards
    } faelle[] = {
        {"41", Wird_43("41"), "25 °C"},
        {"20", Wird_43("20"), "25 °C"},
        {"-5", Wird_43("-5"), "25 °C"},
        {"95",
         De_En("Verflüssigungstemperatur über der Einsatzgrenze des Kältemittels!",
               "Condensing temperature above the application limit of the refrigerant!") +
             "\r\ntmax =  85 °C !\r\n" + Wird_43("95"),
         "25 °C"},
    };
    std::string LeistZ;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        Projekt_oeffnen(GetParam().projekt);
        if (LeistZ.empty()) {
            Zeigen(form.Rechbutt_l);
            Berechnen();
            LeistZ = form.LeistZ.Caption();
        }
        Meldungen();
        Zeigen(form.Tc);
        testing_ui::TypeAndEnter(form.Tc, fall.getippt);
        EXPECT_EQ(Meldungen(), std::vector<std::string>{fall.meldung});
        EXPECT_EQ(form.Tc.Text(), "43");
        EXPECT_EQ(form.WinterRGart.Text(), fall.winter);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_EQ(Meldungen(), std::vector<std::string>{});
        EXPECT_EQ(form.LeistZ.Caption(), LeistZ);
    }
    // Typed without Enter, the calculation takes the value as Enter would: said once, and the plant calculates as
    // before.
    Projekt_oeffnen(GetParam().projekt);
    Meldungen();
    Zeigen(form.Tc);
    testing_ui::TypeInto(form.Tc, "95");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u) << testing::PrintToString(meldungen);
    EXPECT_NE(meldungen[0].find(Wird_43("95")), std::string::npos) << meldungen[0];
    EXPECT_EQ(form.Tc.Text(), "43");
    EXPECT_EQ(form.LeistZ.Caption(), LeistZ);
}

// A value beyond the refrigerant's table, left with Tab, counts at the calculate command as Enter makes it count: its
// rule takes the condenser's temperature, says so, and the plant computes as with Enter.
TEST_P(TypedCondensingTemperatureTest, TabAndEnterGiveTheSamePlant) {
    const std::string gesagt = De_En("Verflüssigungstemperatur über der Einsatzgrenze des Kältemittels!",
                                     "Condensing temperature above the application limit of the refrigerant!") +
                               "\r\ntmax =  85 °C !\r\n" + Wird_43("150");
    std::vector<std::string> LeistZ;
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "Tab");
        Projekt_oeffnen(GetParam().projekt);
        Meldungen();
        Zeigen(form.Tc);
        testing_ui::TypeInto(form.Tc, "150");
        if (enter)
            testing_ui::PressEnter(form.Tc);
        else
            testing_ui::PressTab(form.Tc);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_EQ(Fenster(), std::vector<std::string>{"JahresGang"});
        EXPECT_EQ(Meldungen(), std::vector<std::string>{gesagt});
        EXPECT_EQ(form.Tc.Text(), "43");
        LeistZ.push_back(form.LeistZ.Caption());
    }
    EXPECT_EQ(LeistZ, std::vector<std::string>(2, "4.07"));
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, TypedCondensingTemperatureTest,
                         Beide_Sprachen("Beispiel Propan Gewerbekaelte.prj",
                                        "Sample propane commercial refrigeration.prj"),
                         Sprachname);

}  // namespace
}  // namespace inputform_test
