// A rule that changes another box says so, once, in the form's words: a room temperature (indoor condenser, indoor dry
// cooler) or a flow temperature whose condensing temperature lies below the winter control lowers the winter control,
// at Enter, picked from the list or typed and taken by the command that calculates, but not below the lowest the
// compressor needs in winter. Retyping the value a box shows
// changes no other box: on the propane sample (ambient shown 32 °C, Tc 40 °C) the condensing temperature typed as it
// stands keeps it and the ambient temperature, and a Tc typed otherwise says what its rule made of the ambient
// temperature too. The compressor control, which sets the condenser's presets again, says what that changed, the
// condensing temperature among it. In German and English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language_session.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "real_click.h"
#include "user_input.h"

namespace inputform_test {
namespace {

using testing_ui::Pick;
using testing_ui::TypeAndEnter;
using testing_ui::TypeInto;

class OtherBoxesSaidTest : public LanguageSession {
protected:
    // The propane sample with the condenser of entry `vfl_typ` of the list and a winter control of `winter` °C typed.
    void Anlage(int vfl_typ, const char* winter) {
        Projekt_oeffnen(GetParam().projekt);
        Zeigen(form.Vfl_typ);
        Pick(form.Vfl_typ, form.Vfl_typ.List(vfl_typ - 1));
        Zeigen(form.WinterRGart);
        TypeAndEnter(form.WinterRGart, winter);
        Meldungen();
    }

    // How the form says that the winter control `war` came down to the condensing temperature the plant keeps.
    std::string Winter_gesenkt(const std::string& war) {
        const std::string tc = rt::CStr(form.Anlage.Tc.Zahl()) + " °C";
        return De_En("Temperatur Verflüssigung Winterregelung: \"" + war + "\" wird " + tc +
                         ": sie liegt nicht über der Temperatur Verflüssigung.",
                     "Temperature Condensation winter control: \"" + war + "\" becomes " + tc +
                         ": it does not lie above the Temperature Condensation.");
    }
};

TEST_P(OtherBoxesSaidTest, ARoomOrFlowTemperatureThatLowersTheWinterControlSaysSoOnce) {
    enum Weg { Enter, Liste, Befehl };
    const struct {
        int vfl_typ;     // 2 indoor condenser, 5 indoor dry cooler, 8 water-cooled
        bool vorlauf;    // the flow temperature, else the room temperature
        const char* getippt;
        Weg weg;
    } faelle[] = {
        {2, false, "12", Enter}, {2, false, "12", Befehl}, {5, false, "9", Enter},
        {5, false, "9", Befehl}, {8, true, "10", Enter},   {8, true, "10", Liste},
        {8, true, "10", Befehl},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.vfl_typ) + " " + fall.getippt + " " + std::to_string(fall.weg));
        Anlage(fall.vfl_typ, "38");
        ui::ComboBox& vorlauf = form.t_K_wasser;
        const ui::Control& box = fall.vorlauf ? static_cast<const ui::Control&>(vorlauf) : form.tambient;
        Zeigen(box);
        if (fall.weg == Enter) TypeAndEnter(box, fall.getippt);
        if (fall.weg == Liste) Pick(vorlauf, fall.getippt);
        if (fall.weg == Befehl) {
            TypeInto(box, fall.getippt);
            Zeigen(form.Rechbutt_l);
            Berechnen();
        }
        const std::vector<std::string> meldungen = Meldungen();
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen[0], Winter_gesenkt("38 °C"));
        EXPECT_LT(form.Anlage.Tc.Zahl(), 38);
        EXPECT_EQ(rt::NumberOf(form.WinterRGart.Text()), form.Anlage.Tc.Zahl()) << form.WinterRGart.Text();
        // Said once: a later message of the command names no lowering again.
        for (std::size_t i = 1; i < meldungen.size(); ++i)
            EXPECT_EQ(meldungen[i].find(De_En("wird", "becomes")), std::string::npos) << meldungen[i];
    }
}

// A room whose condensing temperature lies below the lowest the compressor needs in winter (22 °C on the propane
// sample) lowers the winter control only to that lowest, and says so; at that lowest it stays. The plant then
// computes, with no message.
TEST_P(OtherBoxesSaidTest, ARoomBelowTheCompressorsWinterLimitLeavesTheWinterControlItNeeds) {
    const struct {
        const char* winter;
        const char* raum;
        std::vector<std::string> gesagt;
    } faelle[] = {
        {"25", "5",
         {De_En("Temperatur Verflüssigung Winterregelung: \"25 °C\" wird 22 °C: die Temperatur Verflüssigung liegt "
                "darunter, und der Verdichter braucht im Winter mindestens diese Verflüssigungstemperatur.",
                "Temperature Condensation winter control: \"25 °C\" becomes 22 °C: the Temperature Condensation lies "
                "below it, and the compressor needs at least this condensing temperature in winter.")}},
        {"22", "0", {}},
        {"22", "5", {}},
        {"22", "10", {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.winter) + " " + fall.raum);
        Anlage(2, fall.winter);
        Zeigen(form.tambient);
        TypeAndEnter(form.tambient, fall.raum);
        EXPECT_EQ(Meldungen(), fall.gesagt);
        EXPECT_LT(form.Anlage.Tc.Zahl(), 22);
        EXPECT_EQ(rt::Trim(form.WinterRGart.Text()), "22 °C");
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_EQ(Meldungen(), std::vector<std::string>{});
        EXPECT_NE(form.LeistZ.Caption(), "");
    }
}

TEST_P(OtherBoxesSaidTest, RetypingTheValueABoxShowsChangesNoOtherBox) {
    // The propane sample's condensing temperature and the room temperature of an indoor condenser, as they stand.
    Projekt_oeffnen(GetParam().projekt);
    ASSERT_EQ(form.Tc.Text(), "40");
    ASSERT_EQ(form.tambient.Text(), "32");
    Zeigen(form.Tc);
    TypeAndEnter(form.Tc, "40");
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});
    EXPECT_EQ(form.Tc.Text(), "40");
    EXPECT_EQ(form.tambient.Text(), "32");
    Zeigen(form.Tc);
    TypeInto(form.Tc, De_En("40,0", "40.0"));
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});
    EXPECT_EQ(form.tambient.Text(), "32");
    EXPECT_EQ(form.LeistZ.Caption(), "4.07");

    Anlage(2, "38");
    const std::string Tc = form.Tc.Text();
    Zeigen(form.tambient);
    TypeAndEnter(form.tambient, form.tambient.Text());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{});
    EXPECT_EQ(form.Tc.Text(), Tc);
    EXPECT_EQ(form.WinterRGart.Text(), "38 °C");
}

// A Tc typed otherwise is the rule's: what it made of the ambient temperature is said with the rest.
TEST_P(OtherBoxesSaidTest, ATcTypedOtherwiseSaysWhatItsRuleMadeOfTheAmbientTemperature) {
    Projekt_oeffnen(GetParam().projekt);
    Meldungen();
    Zeigen(form.Tc);
    TypeAndEnter(form.Tc, "41");
    EXPECT_EQ(Meldungen(),
              std::vector<std::string>{De_En(
                  "Temperatur Verflüssigung: \"41\" wird 43 °C: beim gewählten Verflüssiger folgt sie aus der "
                  "Umgebungstemperatur 35 °C und der Temperaturdifferenz Verflüssiger 8 K. Eine andere ergibt sich "
                  "aus anderen Werten dort.\r\nUmgebungstemperatur: \"32\" wird 35 °C: beim gewählten Verflüssiger "
                  "rechnet die Regel mit dieser Umgebungstemperatur.",
                  "Temperature Condensation: \"41\" becomes 43 °C: with the condenser chosen it follows from the "
                  "Ambient temperature 35 °C and the Temperature difference Condenser 8 K. Other values there give "
                  "another one.\r\nAmbient temperature: \"32\" becomes 35 °C: with the condenser chosen the rule takes "
                  "this ambient temperature.")});
    EXPECT_EQ(form.tambient.Text(), "35");
}

// The compressor control sets the condenser's presets again: picked, or typed and taken by the command that
// calculates, it says what that changed. An indoor condenser whose room was typed as 18 °C condenses at 28 °C; the
// presets bring the room back to 20 °C and the condensing temperature to 30 °C.
TEST_P(OtherBoxesSaidTest, TheCompressorControlThatSetsTheCondensersPresetsAgainSaysWhatItChanged) {
    for (const bool getippt : {true, false}) {
        SCOPED_TRACE(getippt ? "typed" : "picked");
        Anlage(2, "25");
        Zeigen(form.tambient);
        TypeAndEnter(form.tambient, "18");
        Meldungen();
        const std::string dt = form.dtVerfl.Text();
        ASSERT_EQ(form.Tc.Text(), rt::CStr(18 + rt::NumberOf(dt)));
        const std::string tc_vorher = form.Tc.Text(), tc = rt::CStr(20 + rt::NumberOf(dt));

        const std::string eintrag = form.RGart.List(form.RGart.ListIndex() == 0 ? 1 : 0);
        Zeigen(form.RGart);
        if (getippt) {
            TypeInto(form.RGart, eintrag);
            Zeigen(form.Rechbutt_l);
            Berechnen();
        } else {
            Pick(form.RGart, eintrag);
        }
        const std::vector<std::string> meldungen = Meldungen();
        ASSERT_FALSE(meldungen.empty());
        const std::string& m = meldungen[0];
        EXPECT_EQ(m.rfind(De_En("Regelung Verdichter: \"" + eintrag + "\" setzt die Vorgaben des Verflüssigers neu:",
                                "Control Compressor: \"" + eintrag + "\" sets the condenser's presets again:"),
                          0),
                  0u)
            << m;
        EXPECT_NE(m.find(De_En("Temperatur Verflüssigung: \"" + tc_vorher + "\" wird " + tc +
                                   " °C: beim gewählten Verflüssiger folgt sie aus der ",
                               "Temperature Condensation: \"" + tc_vorher + "\" becomes " + tc +
                                   " °C: with the condenser chosen it follows from the ")),
                  std::string::npos)
            << m;
        EXPECT_NE(m.find(De_En("\"18\" wird 20 °C", "\"18\" becomes 20 °C")), std::string::npos) << m;
        EXPECT_EQ(form.Tc.Text(), tc);
        EXPECT_EQ(form.tambient.Text(), "20");
    }
}

// A water-cooled condenser whose flow of 25 °C lowered its winter control: the compressor control picked sets its
// presets again, the winter control back up to its 34 °C, and names the preset as the reason.
TEST_P(OtherBoxesSaidTest, TheCompressorControlNamesThePresetThatRaisesTheWinterControl) {
    Anlage(8, "34");
    Zeigen(form.t_K_wasser);
    TypeAndEnter(form.t_K_wasser, "25");
    Meldungen();
    const std::string gesenkt = rt::Trim(form.WinterRGart.Text());
    ASSERT_LT(rt::NumberOf(gesenkt), 34) << gesenkt;

    const std::string eintrag = form.RGart.List(form.RGart.ListIndex() == 0 ? 1 : 0);
    Zeigen(form.RGart);
    Pick(form.RGart, eintrag);
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_NE(meldungen[0].find(De_En("Temperatur Verflüssigung Winterregelung: \"" + gesenkt +
                                          "\" wird 34 °C: die Vorgabe des gewählten Verflüssigers.",
                                      "Temperature Condensation winter control: \"" + gesenkt +
                                          "\" becomes 34 °C: the preset of the condenser chosen.")),
              std::string::npos)
        << meldungen[0];
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, OtherBoxesSaidTest,
                         Beide_Sprachen("Beispiel Propan Gewerbekaelte.prj",
                                        "Sample propane commercial refrigeration.prj"),
                         Sprachname);

}  // namespace
}  // namespace inputform_test
