// Fan powers from efficiency classes: the worked numbers, the round trip class -> power -> class for every class,
// and the rule on the form's lists and fields.
#include <gtest/gtest.h>

#include "platform/runtime/str.h"
#include "rules/fan_classes.h"
#include "rules/fan_power_rules.h"
#include "rules_fixture.h"

namespace rules_test {

using namespace rules;

namespace {

std::string Power(const std::optional<double>& reference, double R) { return rt::Str(FanPower(reference, R)); }

TEST(FanClasses, TheWorkedPowersAreCutToTwoDecimals) {
    EXPECT_EQ(Power(CondenserReference(100, 3, 15), 109), " 1.22");
    EXPECT_EQ(Power(EvaporatorReference(100, 7, 8), 35), " 2.85");
    EXPECT_EQ(Power(CondenserReference(20, 2.5, 10), 226), " .18");
    // What cannot be formed gives 0; a negative difference a negative power.
    EXPECT_EQ(Power(CondenserReference(100, 3, 0), 109), " 0");
    EXPECT_EQ(Power(CondenserReference(100, 0, 15), 109), " 0");
    EXPECT_EQ(Power(EvaporatorReference(100, -1, 8), 35), " 0");
    EXPECT_EQ(Power(CondenserReference(100, 3, -15), 109), "-1.23");
}

TEST(FanClasses, AClassesPowerGivesTheSameClassBack) {
    for (double Q0 : {5.0, 20.0, 100.0, 750.0})
        for (double COP : {1.4, 3.0, 6.5})
            for (double dtc : {4.0, 10.0, 15.0}) {
                const std::optional<double> bezug = CondenserReference(Q0, COP, dtc);
                for (std::size_t k = 0; k < kFanClasses.size(); ++k)
                    EXPECT_EQ(ClassOfPower(bezug, kCondenserRatios, FanPower(bezug, kCondenserRatios[k])),
                              kFanClasses[k])
                        << Q0 << " kW, COP " << COP << ", " << dtc << " K";
            }
    for (double Q0 : {5.0, 20.0, 100.0, 750.0})
        for (double s : {2.0, 4.0, 7.0, 12.0})
            for (double dte : {3.0, 8.0, 15.0}) {
                const std::optional<double> bezug = EvaporatorReference(Q0, s, dte);
                for (std::size_t k = 0; k < kFanClasses.size(); ++k)
                    EXPECT_EQ(ClassOfPower(bezug, kEvaporatorRatios, FanPower(bezug, kEvaporatorRatios[k])),
                              kFanClasses[k])
                        << Q0 << " kW, " << s << " mm, " << dte << " K";
            }
}

TEST(FanClasses, ATypedPowerFindsItsClassByTheSameLimits) {
    const std::optional<double> bezug = CondenserReference(100, 3, 15);  // B: 1.22 kW, A: 0.78 kW, C: 1.93 kW
    EXPECT_EQ(ClassOfPower(bezug, kCondenserRatios, 1.22), "B");
    EXPECT_EQ(ClassOfPower(bezug, kCondenserRatios, 0.79), "B");
    EXPECT_EQ(ClassOfPower(bezug, kCondenserRatios, 0.78), "A");
    EXPECT_EQ(ClassOfPower(bezug, kCondenserRatios, 1.23), "C");
    EXPECT_EQ(ClassOfPower(bezug, kCondenserRatios, 0.01), "A+");
    EXPECT_EQ(ClassOfPower(bezug, kCondenserRatios, 50), "F");
    // A power of 0, or a ratio that cannot be formed, gives "F".
    EXPECT_EQ(ClassOfPower(bezug, kCondenserRatios, 0), "F");
    EXPECT_EQ(ClassOfPower(CondenserReference(100, 3, 0), kCondenserRatios, 1.22), "F");
}

TEST(FanClasses, AClassIsOneOfTheSevenInCapitals) {
    EXPECT_EQ(ClassIndex(" C "), 3u);
    EXPECT_EQ(ClassIndex("A+"), 0u);
    for (const char* keine : {"a", "", "G", "A +"}) EXPECT_FALSE(ClassIndex(keine)) << keine;
}

class FanPowerRulesTest : public RulesTest {
protected:
    FanPowerRulesTest() {
        Plant();
        form.Show();
        form.Q0.SetText("100");
        form.dtVerfl.SetText("15");
        form.Lamm_AB_combo.SetText("7");
        form.DT_v_combo.SetText("8");
    }

    // The powers with the COP of the design point that the rule computed.
    std::optional<double> Condenser() { return CondenserReference(100, form.Rechnung.Punkt.EER_Punkt, 15); }
};

TEST_F(FanPowerRulesTest, AClassPickedGivesThePowerAndEnterGivesTheClassBack) {
    Pick(form.VERFL_Eff_combo, "B");
    ASSERT_GT(form.Rechnung.Punkt.EER_Punkt, 1);
    EXPECT_EQ(form.Lueftcap.Text(), Power(Condenser(), 109));
    TypeAndEnter(form.Lueftcap, form.Lueftcap.Text());
    EXPECT_EQ(form.VERFL_Eff_combo.Text(), "B");
    // A power typed with a decimal comma.
    const std::string c = rt::Str(FanPower(Condenser(), 69));
    TypeAndEnter(form.Lueftcap, c.substr(1, c.find('.') - 1) + "," + c.substr(c.find('.') + 1));
    EXPECT_EQ(form.VERFL_Eff_combo.Text(), "C");
    TypeAndEnter(form.Lueftcap, "0");
    EXPECT_EQ(form.VERFL_Eff_combo.Text(), "F");

    Pick(form.VERDA_Eff_combo, "B");
    EXPECT_EQ(form.LueftcapVerDa.Text(), " 2.85");
    TypeAndEnter(form.LueftcapVerDa, "2.85");
    EXPECT_EQ(form.VERDA_Eff_combo.Text(), "B");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(FanPowerRulesTest, AClassTextThatIsNoneOfTheSevenBecomesB) {
    for (const char* text : {"a", "", "G"}) {
        SCOPED_TRACE(text);
        form.VERFL_Eff_combo.SetText(text);
        form.Regel([&](plant::Anlage& a) { rules::Eff_class(a, 1, form); });
        EXPECT_EQ(form.VERFL_Eff_combo.Text(), "B");
        EXPECT_EQ(form.Lueftcap.Text(), Power(Condenser(), 109));
    }
    form.VERFL_Eff_combo.SetText(" C ");
    form.Regel([&](plant::Anlage& a) { rules::Eff_class(a, 1, form); });
    EXPECT_EQ(form.VERFL_Eff_combo.Text(), " C ");
    EXPECT_EQ(form.Lueftcap.Text(), Power(Condenser(), 69));

    // While the rules are held back the evaporator list is put right, but no power is written.
    form.Anpass_Sperre = 1;
    form.LueftcapVerDa.SetText("9");
    form.VERDA_Eff_combo.SetText("x");
    form.Regel([&](plant::Anlage& a) { rules::Eff_class(a, 2, form); });
    EXPECT_EQ(form.VERDA_Eff_combo.Text(), "B");
    EXPECT_EQ(form.LueftcapVerDa.Text(), "9");

    // Any other art only computes the design point.
    form.Lueftcap.SetText("7");
    form.Regel([&](plant::Anlage& a) { rules::Eff_class(a, 3, form); });
    EXPECT_EQ(form.Lueftcap.Text(), "7");
    EXPECT_EQ(form.VERFL_Eff_combo.Text(), " C ");
}

TEST_F(FanPowerRulesTest, ADifferenceOf0GivesNoPowerAndClassF) {
    form.dtVerfl.SetText("0");
    Pick(form.VERFL_Eff_combo, "A");
    EXPECT_EQ(form.Lueftcap.Text(), " 0");
    // Retyped as it stands, the power changes no class; typed anew, 0 kW is class F.
    TypeAndEnter(form.Lueftcap, "0");
    EXPECT_EQ(form.VERFL_Eff_combo.Text(), "A");
    TypeAndEnter(form.Lueftcap, "1");
    TypeAndEnter(form.Lueftcap, "0");
    EXPECT_EQ(form.VERFL_Eff_combo.Text(), "F");
}

TEST_F(FanPowerRulesTest, ThePlantThatCannotBeCalculatedYetShowsNoMessage) {
    form.Anlage.KaelteM_Name = "";
    form.KaelteM.SetText("");
    form.LeistZ.SetCaption("3.5");
    Pick(form.VERFL_Eff_combo, "A");
    TypeInto(form.DT_v_combo, "9");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(form.LeistZ.Caption(), "3.5");
}

}  // namespace

}  // namespace rules_test
