// The plant type picked in Rechart_combo as a user picks it: what each type sets, the design-point question for
// every type but the booster/cascade plant, and no question when code or a project read puts a type in.
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/number_text.h"
#include "rules_fixture.h"
#include "shell/language_texts.h"

namespace rules_test {

using shell::texte;

namespace {

const char* const kRechart5 = "Gewerbe-Klima-Prozesskälteanlagen AC (DX)";

class PlantTypeTest : public RulesTest {
protected:
    PlantTypeTest() {
        Plant();
        form.Show();
    }
};

TEST_F(PlantTypeTest, EachTypeSetsItsSystemRangesOperatingPointAndCondenserAndAsksForTypes1To5) {
    const shell::Caption_Texte& t = texte;
    struct Fall {
        std::string typ;
        bool indirekt;
        std::string kennzahl, profil, bereich, t_nutz, t0, dt, betriebspunkt, ueberschrift;
        int vfl;  // place of the condenser type in the list
        std::string Tc;
        int fragen;
    };
    const Fall faelle[] = {
        {t.Rechart1_Txt, true, "SEER", t.Profil3_Txt, t.Tempb_p10_Txt, "22", "4", "12",
         "t(Sole)Austritt= +7°C,t(Luft,außen)= 35°C", t.Rechart1_Txt, 0, "45", 1},
        {t.Rechart2_Txt, true, "SEPR", t.Profil4_Txt, t.Tempb_m6_Txt, "2", "-12", "8",
         "t(Sole)Austritt= -8°C,t(Luft,außen)= 35°C", t.Rechart2_Txt, 0, "45", 1},
        {t.Rechart3_Txt, false, "SEPR", t.Profil4_Txt, t.Tempb_m6_Txt, "2", "-6", "8", "to = -10°C, tc = 40°C",
         t.Rechart3_Txt, 0, "45", 1},
        {t.Rechart4_Txt, false, "SEPR", t.Profil4_Txt, t.Tempb_m28_Txt, "-18", "-28", "10", "to = -25°C, tc = 40°C",
         t.Rechart4_Txt, 0, "45", 1},
        {kRechart5, false, "SEER", t.Profil3_Txt, t.Tempb_p10_Txt, "22", "10", "12", "to = 8°C, tc = 40°C",
         kRechart5, 0, "45", 1},
        // The booster or cascade plant: water-cooled for a plant that is not CO2, under the name of type 4.
        {t.Rechart6_Txt, false, "SEPR", t.Profil4_Txt, t.Tempb_m28_Txt, "-18", "-28", "10", "to = -25°C, tc = -6°C",
         t.Rechart4_Txt, 7, "-4", 0},
    };
    form.Anlage.JahresSim_OK = 1;  // results of an earlier year run stay marked as present
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.typ);
        form.RechPN2.SetHeight(3000);
        form.Anlage.Indirekt_Anlage = fall.indirekt ? 0 : 1;
        Pick(form.Rechart_combo, fall.typ);
        EXPECT_EQ(form.Rechart_combo.Text(), fall.typ);
        EXPECT_EQ(Questions(), fall.fragen);
        EXPECT_EQ(form.Indir_opt.Value(), fall.indirekt);
        EXPECT_EQ(form.Dir_opt.Value(), !fall.indirekt);
        EXPECT_EQ(form.Anlage.Indirekt_Anlage, fall.indirekt ? 1 : 0);
        EXPECT_EQ(form.Rechnung.Eff_Kennzahl, fall.kennzahl);
        EXPECT_EQ(form.AnwendBereich.Text(), fall.profil);
        EXPECT_EQ(form.Tempbereich.Text(), fall.bereich);
        EXPECT_EQ(form.t_nutz.Text(), fall.t_nutz);
        EXPECT_EQ(form.t0.Text(), fall.t0);
        EXPECT_EQ(form.DT_v_combo.Text(), fall.dt);
        EXPECT_EQ(form.Fullzustand.Text(), fall.betriebspunkt);
        EXPECT_EQ(form.WRGEinsp[6].Caption(), "DOVO-Betriebspunkte " + fall.ueberschrift + " : ");
        EXPECT_EQ(form.Vfl_typ.Text(), form.Vfl_typ.List(fall.vfl));
        EXPECT_EQ(form.Vfl_typ.ListCount(), 10);
        EXPECT_EQ(form.Tc.Text(), fall.Tc);
        EXPECT_EQ(form.RechPN2.Height(), 4500);
        EXPECT_EQ(form.Anlage.JahresSim_OK, 1);
        Boxes();
    }
}

TEST_F(PlantTypeTest, DirectCommercialRefrigerationWithCO2IsPartlyFloodedAndFloating) {
    const shell::Caption_Texte& t = texte;
    Pick(form.Rechart_combo, t.Rechart3_Txt);
    EXPECT_EQ(form.Fullzustand.Text(), "to = -10°C, tc = 40°C");
    EXPECT_EQ(form.Combo1.Text(), form.Combo1.List(0));
    EXPECT_TRUE(form.ConstOpt.Value());

    form.Anlage.KaelteM_Name = "CO2";
    form.KaelteM.SetText("CO2");
    Pick(form.Rechart_combo, t.Rechart3_Txt);
    EXPECT_EQ(form.Fullzustand.Text(), "to = -10°C, tc = 36°C");
    EXPECT_EQ(form.Combo1.Text(), "Teilüberflutete Verdampfung");
    EXPECT_TRUE(form.Gleitopt.Value());
    // CO2: the range's evaporating temperature 2 K higher, the difference 2 K smaller.
    EXPECT_EQ(form.t0.Text(), "-4");
    EXPECT_EQ(form.DT_v_combo.Text(), "6");
}

TEST_F(PlantTypeTest, TheBoosterTypeTakesTheBoosterForCO2InAnySpellingAndLeavesItSubcritical) {
    const shell::Caption_Texte& t = texte;
    for (const char* name : {"R744", "co2 "}) {
        SCOPED_TRACE(name);
        form.Anlage.KaelteM_Name = name;
        form.KaelteM.SetText(name);
        // A CO2 plant at 45 °C runs transcritical with the gas-cooler words.
        form.Tc.SetText("45");
        Pick(form.Vfl_typ, form.Vfl_typ.List(0));
        ASSERT_EQ(form.Anlage.CO2_Transkrit, 1);
        ASSERT_TRUE(form.P_gasK.Visible());
        Boxes();

        Pick(form.Rechart_combo, t.Rechart6_Txt);
        EXPECT_EQ(form.Vfl_typ.Text(), t.Kaskade_Cap + " - Booster " + t.Direkt_Cap);
        EXPECT_EQ(form.Tc.Text(), "-6");
        EXPECT_EQ(form.dtVerfl.Text(), "0");
        EXPECT_EQ(form.WinterRGart.Text(), "-6");
        // The booster's -6 °C is no gas-cooler temperature.
        EXPECT_EQ(form.Anlage.CO2_Transkrit, 0);
        EXPECT_FALSE(form.P_gasK.Visible());
        EXPECT_EQ(t.Verfluessiger_Cap, t.Caption_14_Start);
        EXPECT_EQ(form.Label6.Caption(), t.Temperatur_Cap + " " + t.Verfluessigung_Cap + " /[°C] : ");
        EXPECT_EQ(Questions(), 0);
        Boxes();
    }
}

TEST_F(PlantTypeTest, ATypePutInByCodeAsksNothingAndChangesNothing) {
    const shell::Caption_Texte& t = texte;
    form.Rechart_combo.SetText(t.Rechart1_Txt);
    form.Combo1.SetText(form.Combo1.List(1));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(form.Tempbereich.Text(), t.Tempb_m6_Txt);
    EXPECT_TRUE(form.Dir_opt.Value());
    // A pick of the expansion valve asks.
    Pick(form.Combo1, form.Combo1.List(2));
    EXPECT_EQ(Questions(), 1);
}

// The items of a plant record put into their fields in the record's order, as the project reader does: texts
// and combo texts set by code, the system option switched on.
void ReadRecord(inputform::Projektdaten& f, const shell::Caption_Texte& t) {
    f.Anlage.KaelteM_Name = "R717";
    const std::vector<std::function<void()>> items = {
        [&] { f.KaelteM.SetText("R717"); },
        [&] { f.Q0.SetText("120"); },
        [&] { f.t0.SetText("-10"); },
        [&] { f.tambient.SetText("35"); },
        [&] { f.AnwendBereich.SetText(t.Profil4_Txt); },
        [&] { f.vdsize.SetText(t.Stufe3_2); },
        [&] { f.VFlsize.SetText(t.Stufe3_1); },
        [&] { f.AmbientT.SetText(t.Stufe4_2); },
        [&] { f.Tempbereich.SetText(t.Tempb_m6_Txt); },
        [&] { f.Fullzustand.SetText("t(Sole)Austritt= -8°C,t(Luft,außen)= 35°C"); },
        [&] { f.Leitungsdimension.SetText(" 2"); },
        [&] { f.RGart.SetText(t.RGart2_Txt); },
        [&] { f.WinterRGart.SetText("20 °C"); },
        [&] { f.Combo1.SetText(f.Combo1.List(1)); },
        [&] { f.Lueftcap.SetText("1,9"); },
        [&] { f.verdichter_typ.SetText("Scroll"); },
        [&] { f.Tc.SetText("50"); },
        [&] { f.dtVerfl.SetText("15"); },
        [&] { f.Vfl_typ.SetText(f.Vfl_typ.List(0)); },
        [&] { f.DT_v_combo.SetText("6"); },
        [&] { f.VERFL_Eff_combo.SetText("C"); },
        [&] { f.Rechart_combo.SetText(t.Rechart2_Txt); },
        [&] { f.Indir_opt.SetValue(true); },
        [&] { f.ConstOpt.SetValue(true); },
    };
    for (const auto& item : items) item();
}

TEST_F(PlantTypeTest, ReadingAPlantRecordAsksNoQuestion) {
    const shell::Caption_Texte& t = texte;
    ReadRecord(form, t);
    EXPECT_TRUE(Boxes().empty());
    // Reading runs the change rules: the compressor control of a 120 kW plant with two compressors.
    EXPECT_EQ(form.RGart.Text(), t.RGart4_Txt);
    EXPECT_EQ(form.Rechart_combo.Text(), t.Rechart2_Txt);
    EXPECT_EQ(form.Tc.Text(), "50");
}

}  // namespace

}  // namespace rules_test
