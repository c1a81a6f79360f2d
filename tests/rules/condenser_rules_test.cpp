// The condenser block: what each of the ten condenser types sets, a cascade's upper stage, the size classes, the
// winter clamp, the checks on Enter in Tc and the ambient temperature of an indoor condenser.
#include <gtest/gtest.h>

#include "platform/runtime/str.h"
#include "refrigerant/name_range.h"
#include "rules/condenser_rules.h"
#include "rules_fixture.h"
#include "shell/language_texts.h"
#include "simulation/cycle_calculation.h"

namespace rules_test {

using shell::texte;

namespace {

class CondenserRulesTest : public RulesTest {
protected:
    CondenserRulesTest() {
        Plant();
        form.Show();
    }

    std::string Type(int place) { return form.Vfl_typ.List(place - 1); }

    // Picks a condenser type, also when it is already shown.
    void PickType(int place) {
        if (form.Vfl_typ.Text() == Type(place)) form.Vfl_typ.SetText("");
        Pick(form.Vfl_typ, Type(place));
    }
};

TEST_F(CondenserRulesTest, EachTypeSetsItsCondensingTemperature) {
    const shell::Caption_Texte& t = texte;
    struct Fall {
        int typ;
        std::string tambient;
        bool frei;
        std::string dtVerfl, Tc, winter, t_K_wasser;
        bool kuehlwasser;  // the cooling-water field is shown
        std::string erstes, letztes;  // its list
        std::string rechart;
    };
    const Fall faelle[] = {
        {1, "35", false, "10", "45", "15 °C", "", false, "44", "-8", t.Rechart3_Txt},
        {2, "20", true, "10", "30", "15 °C", "", false, "44", "-8", t.Rechart3_Txt},
        {3, "35", false, "10", "45", "15 °C", "", false, "44", "-8", t.Rechart3_Txt},
        // The second family condenses 3 K higher.
        {4, "35", false, "10", "48", "15 °C", "", false, "44", "-8", t.Rechart3_Txt},
        {5, "20", true, "10", "33", "15 °C", "", false, "44", "-8", t.Rechart3_Txt},
        {6, "35", false, "10", "48", "15 °C", "", false, "44", "-8", t.Rechart3_Txt},
        {7, "35", false, "10", "45", "15 °C", "", false, "44", "-8", t.Rechart3_Txt},
        // Water-cooled: Tc = 32 + 4 / 2, and the winter value follows it.
        {8, "35", false, "4", "34", " 34°C", "32", true, "44", "-8", t.Rechart3_Txt},
        // The cascade types make the plant the booster/cascade type, and show the upper stage's temperature.
        {9, "35", false, "0", "-6", "-6°C", "-6", true, "12", "-12", t.Rechart6_Txt},
        {10, "35", false, "4", "-2", "-2°C", "-6", true, "12", "-12", t.Rechart6_Txt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.typ);
        form.Rechart_combo.SetText(t.Rechart3_Txt);
        form.WinterRGart.SetText("15 °C");
        form.t_K_wasser.SetText("");
        PickType(fall.typ);
        EXPECT_EQ(form.tambient.Text(), fall.tambient);
        EXPECT_EQ(form.tambient.Enabled(), fall.frei);
        EXPECT_EQ(form.dtVerfl.Text(), fall.dtVerfl);
        EXPECT_EQ(form.Tc.Text(), fall.Tc);
        EXPECT_EQ(form.WinterRGart.Text(), fall.winter);
        EXPECT_EQ(form.t_K_wasser.Text(), fall.t_K_wasser);
        EXPECT_EQ(form.t_K_wasser.Visible(), fall.kuehlwasser);
        EXPECT_EQ(form.Label44.Visible(), fall.kuehlwasser);
        EXPECT_EQ(form.t_K_wasser.List(0), fall.erstes);
        EXPECT_EQ(form.t_K_wasser.List(form.t_K_wasser.ListCount() - 1), fall.letztes);
        EXPECT_EQ(form.Rechart_combo.Text(), fall.rechart);
        EXPECT_FALSE(form.Lueftcap.Text().empty());
        // The pick asks the design point's question where the winter control is read: not for the water-cooled
        // condenser and the cascades.
        EXPECT_EQ(Boxes(), std::vector<std::string>(fall.typ < 8 ? 1 : 0, simulation::Winterfrage::Text()));
    }
}

// A cascade condenses from its upper stage's temperature, which the user types as for a water-cooled condenser: the
// booster at it, the cascade its difference above it.
TEST_F(CondenserRulesTest, ACascadeCondensesFromTheUpperStageTyped) {
    const struct {
        int typ;
        const char* Tc;
    } faelle[] = {{9, "4"}, {10, "8"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.typ);
        PickType(fall.typ);
        ASSERT_TRUE(form.t_K_wasser.Visible());
        TypeAndEnter(form.t_K_wasser, "4");
        EXPECT_EQ(form.Tc.Text(), fall.Tc);
        EXPECT_EQ(form.t_K_wasser.Text(), "4");
    }
}

TEST_F(CondenserRulesTest, TheWaterCooledBoosterPlantStartsAtMinus6) {
    form.Rechart_combo.SetText(texte.Rechart6_Txt);
    form.Vfl_typ.SetText(Type(8));
    form.Regel([&](plant::Anlage& a) { rules::Verfl_Default(a, 0, form); });
    EXPECT_EQ(form.t_K_wasser.Text(), "-6");
    EXPECT_EQ(form.Tc.Text(), "-4");
    EXPECT_EQ(form.dtVerfl.Text(), "4");
    EXPECT_EQ(form.WinterRGart.Text(), "-4°C");
    EXPECT_TRUE(form.t_K_wasser.Visible());

    // An empty cooling-water temperature counts as 0 when Tc is computed again.
    form.t_K_wasser.SetText("");
    form.Regel([&](plant::Anlage& a) { rules::Verfl_Default(a, 1, form); });
    EXPECT_EQ(form.Tc.Text(), "2");
}

TEST_F(CondenserRulesTest, TheSizeClassGivesTheTemperatureDifference) {
    const shell::Caption_Texte& t = texte;
    struct Fall {
        std::string kaeltemittel, Tc_vorher;
        int typ;
        std::string groesse, dtVerfl, Tc;
        int transkritisch;
    };
    const Fall faelle[] = {
        {"R290", "45", 1, t.Stufe3_1, "15", "50", 0},
        {"R290", "45", 1, t.Stufe3_2, "10", "45", 0},
        {"R290", "45", 1, t.Stufe3_3, "7", "42", 0},
        {"R290", "45", 4, t.Stufe3_2, "10", "48", 0},
        // A CO2 gas cooler outdoors stays transcritical with the smaller differences, whatever Tc was before.
        {"R744", "45", 1, t.Stufe3_1, "7", "42", 1},
        {"R744", "25", 1, t.Stufe3_1, "7", "42", 1},
        {"R744", "45", 1, t.Stufe3_2, "5", "40", 1},
        {"CO2", "45", 1, t.Stufe3_3, "3", "38", 1},
        // Indoors a medium CO2 condenser runs subcritical and keeps the Tc of the defaults: no 3 K of the second
        // family, in any spelling.
        {"R744", "45", 5, t.Stufe3_2, "10", "30", 0},
        {"co2", "25", 5, t.Stufe3_2, "10", "30", 0},
        // A small one indoors would run subcritical only with the gas cooler's difference: it takes the
        // condenser's, and runs transcritical at the Tc that gives.
        {"R744", "25", 2, t.Stufe3_1, "15", "35", 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.kaeltemittel + " " + fall.Tc_vorher + " " + std::to_string(fall.typ) + " " + fall.groesse);
        form.Anlage.KaelteM_Name = fall.kaeltemittel;
        form.Vfl_typ.SetText(Type(fall.typ));
        form.Tc.SetText(fall.Tc_vorher);
        if (form.VFlsize.Text() == fall.groesse) form.VFlsize.SetText("");
        Pick(form.VFlsize, fall.groesse);
        EXPECT_EQ(form.dtVerfl.Text(), fall.dtVerfl);
        EXPECT_EQ(form.Tc.Text(), fall.Tc);
        EXPECT_EQ(form.Anlage.CO2_Transkrit, fall.transkritisch);
        EXPECT_EQ(form.P_gasK.Visible(), fall.transkritisch == 1);
    }
}

TEST_F(CondenserRulesTest, TheWinterControlNeverLiesAboveTheNewCondensingTemperature) {
    const shell::Caption_Texte& t = texte;
    struct Fall {
        std::string winter, nachher;
    };
    const Fall faelle[] = {{"40°C", " 38 °C"},
                           {"  40 °C", " 38 °C"},
                           {"40", " 38 °C"},
                           {"35 °C", "35 °C"},
                           {t.WinterRG_ohne_Txt, t.WinterRG_ohne_Txt}};
    // An indoor condenser, whose room temperature is typed: 35 °C and 3 K give 38 °C.
    form.Vfl_typ.SetText(Type(2));
    form.dtVerfl.SetText("3");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.winter);
        form.WinterRGart.SetText(fall.winter);
        form.Regel([](plant::Anlage& a) { a.tambient.text = "30"; });
        TypeAndEnter(form.tambient, "35");
        EXPECT_EQ(form.Tc.Text(), "38");
        EXPECT_EQ(form.WinterRGart.Text(), fall.nachher);
    }
}

// A condensing temperature typed is not what the outdoor condenser keeps: its rule gives 35 °C + 10 K. A value below
// the evaporation or above the refrigerant's limit is refused with its message, the rule's value within it goes on in
// the same box, and the box shows it; a value within the limits is rewritten and brings a winter control above it down,
// and the box says both.
TEST_F(CondenserRulesTest, EnterInTcChecksItAgainstT0AndTheRefrigerantsLimit) {
    const shell::Caption_Texte& t = texte;
    const auto wird_45 = [](const std::string& getippt) {
        return "Temperatur Verflüssigung: \"" + getippt + "\" wird 45 °C: beim gewählten Verflüssiger folgt sie aus "
               "der Umgebungstemperatur 35 °C und der Temperaturdifferenz Verflüssiger 10 K. Eine andere ergibt sich "
               "aus anderen Werten dort.";
    };
    form.t0.SetText("-6");
    TypeAndEnter(form.Tc, "-7");
    EXPECT_EQ(Boxes(), std::vector<std::string>{t.Hinweis_Cap[55] + "\r\n" + wird_45("-7")});
    EXPECT_EQ(form.Tc.Text(), "45");

    // "12,4" is below an evaporating temperature of 12.5.
    form.t0.SetText("12,5");
    TypeAndEnter(form.Tc, "12,4");
    EXPECT_EQ(Boxes(), std::vector<std::string>{t.Hinweis_Cap[55] + "\r\n" + wird_45("12,4")});

    form.t0.SetText("-6");
    TypeAndEnter(form.Tc, "99");
    const std::int16_t tMax = refrigerant::KM_Bereich(form.Anlage.KaelteM_Name).tMax_KM;
    EXPECT_EQ(Boxes(), std::vector<std::string>{t.Hinweis_Cap[54] + "\r\ntmax = " + rt::Str(tMax) + " °C !\r\n" +
                                                wird_45("99")});
    EXPECT_EQ(form.Tc.Text(), "45");

    // A condensing temperature within the limits: Tc follows the ambient again, the winter value the lower of the two.
    form.WinterRGart.SetText("50 °C");
    TypeAndEnter(form.Tc, "48");
    EXPECT_EQ(Boxes(), std::vector<std::string>{wird_45("48") + "\r\nTemperatur Verflüssigung Winterregelung: "
                                                                "\"50 °C\" wird 45 °C: sie liegt nicht über der "
                                                                "Temperatur Verflüssigung."});
    EXPECT_EQ(form.Tc.Text(), "45");
    EXPECT_EQ(form.WinterRGart.Text(), " 45 °C");
    // The value the rule gives is said nothing of.
    TypeAndEnter(form.Tc, "45");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CondenserRulesTest, AnIndoorCondenserKeepsTheRoomTemperatureTyped) {
    PickType(2);
    ASSERT_TRUE(form.tambient.Enabled());
    TypeAndEnter(form.tambient, "26");
    EXPECT_EQ(form.tambient.Text(), "26");
    EXPECT_TRUE(form.tambient.Enabled());
    EXPECT_EQ(form.Tc.Text(), "36");
    TypeAndEnter(form.Tc, "40");
    EXPECT_EQ(form.tambient.Text(), "26");
    EXPECT_EQ(form.Tc.Text(), "36");
    TypeAndEnter(form.t_K_wasser, "30");
    EXPECT_EQ(form.tambient.Text(), "26");
    EXPECT_TRUE(form.tambient.Enabled());

    // The second family indoors as well, 3 K higher.
    PickType(5);
    TypeAndEnter(form.tambient, "24");
    EXPECT_EQ(form.Tc.Text(), "37");

    // An outdoor condenser stands at 35 °C whatever the field held.
    PickType(1);
    form.tambient.SetText("28");
    TypeAndEnter(form.Tc, "40");
    EXPECT_EQ(form.tambient.Text(), "35");
    EXPECT_FALSE(form.tambient.Enabled());
}

TEST_F(CondenserRulesTest, AGasCoolerTypeIsRecognisedAfterThePlantLeftTheTranscriticalState) {
    // The list built while a CO2 plant ran transcritical carries the gas-cooler word.
    Pick(form.KaelteM, "CO2");
    ASSERT_EQ(form.Anlage.CO2_Transkrit, 1);
    Pick(form.Rechart_combo, texte.Rechart3_Txt);
    Boxes();
    ASSERT_EQ(form.Vfl_typ.List(1).rfind(texte.GasK_Cap, 0), 0u);
    PickType(2);
    form.Tc.SetText("20");
    form.Regel([&](plant::Anlage& a) { rules::Verfl_Default(a, 1, form); });  // Enter in the cooling water: subcritical now
    ASSERT_EQ(form.Anlage.CO2_Transkrit, 0);
    Pick(form.tambient, "24");
    EXPECT_TRUE(form.tambient.Enabled());
    EXPECT_EQ(form.tambient.Text(), "24");
}

TEST_F(CondenserRulesTest, TheAmbientLevelEndsInTheTypesDefaults) {
    const shell::Caption_Texte& t = texte;
    form.AmbientT.SetText("");
    Pick(form.AmbientT, t.Stufe4_4);
    EXPECT_EQ(form.tambient.Text(), "35");
    EXPECT_EQ(form.Tc.Text(), "45");
}

}  // namespace

}  // namespace rules_test
