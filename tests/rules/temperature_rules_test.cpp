// The evaporator block: range defaults, the relation t0 = t_nutz - dt (- 6 K indirect) in both directions, the
// range of the temperatures, the ranges of the application range, the size classes and the defrost options.
#include <gtest/gtest.h>

#include "rules/temperature_rules.h"
#include "rules_fixture.h"
#include "shell/language_texts.h"

namespace rules_test {

using shell::texte;

namespace {

class TemperatureRulesTest : public RulesTest {
protected:
    TemperatureRulesTest() {
        Plant();
        form.Regel([&](plant::Anlage& a) { rules::Anwend_Anpass(a, 2, form); });  // all five ranges offered
        form.Show();
        form.VScroll1.SetValue(8);  // the evaporator in view
    }

    void Refrigerant(const std::string& name) {
        form.Anlage.KaelteM_Name = name;
        form.KaelteM.SetText(name);
    }
};

TEST_F(TemperatureRulesTest, ARangePickGivesItsDefaultsDirectIndirectAndForCO2) {
    const shell::Caption_Texte& t = texte;
    struct Fall {
        std::string bereich, kaeltemittel;
        bool indirekt;
        std::string t_nutz, t0, dt;
        bool umluft;  // air defrost offered
    };
    const Fall faelle[] = {
        {t.Tempb_p10_Txt, "R290", false, "22", "10", "12", true},
        {t.Tempb_p10_Txt, "R290", true, "22", "4", "12", true},
        {t.Tempb_p10_Txt, "CO2", false, "22", "12", "10", true},
        {t.Tempb_p4_Txt, "R290", false, "12", "4", "8", true},
        {t.Tempb_m6_Txt, "R290", false, "2", "-6", "8", false},
        {t.Tempb_m6_Txt, "R744", true, "2", "-10", "6", false},
        {t.Tempb_m28_Txt, "R290", false, "-18", "-28", "10", false},
        {t.Tempb_m40_Txt, "R290", true, "-30", "-46", "10", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.bereich + " " + fall.kaeltemittel + (fall.indirekt ? " indirect" : " direct"));
        Refrigerant(fall.kaeltemittel);
        ClickBox(fall.indirekt ? static_cast<ui::Control&>(form.Indir_opt) : form.Dir_opt);
        Pick(form.Tempbereich, fall.bereich);
        EXPECT_EQ(form.t_nutz.Text(), fall.t_nutz);
        EXPECT_EQ(form.t0.Text(), fall.t0);
        EXPECT_EQ(form.DT_v_combo.Text(), fall.dt);
        EXPECT_EQ(form.Umluft_Abt.Enabled(), fall.umluft);
        EXPECT_TRUE(form.ELABTau.Enabled());
        EXPECT_EQ(form.Anpass_Sperre, 0);
    }
    // A text that is none of the ranges gets the defaults of -6 °C.
    Refrigerant("R290");
    ClickBox(form.Dir_opt);
    form.Tempbereich.SetText("Sonderbereich");
    form.Regel([&](plant::Anlage& a) { rules::Tempbereich_Anpass(a, form); });
    EXPECT_EQ(form.t_nutz.Text(), "2");
    EXPECT_EQ(form.t0.Text(), "-6");
}

TEST_F(TemperatureRulesTest, EnterInT0GivesTheUseTemperatureAndTheRangeAtItsEdges) {
    const shell::Caption_Texte& t = texte;
    struct Fall {
        std::string t0, dt;
        bool indirekt;
        std::string t_nutz, bereich;
    };
    const Fall faelle[] = {
        {"7", "8", false, " 15", t.Tempb_p10_Txt},    {"6,9", "8", false, " 14.9", t.Tempb_p4_Txt},
        {"0", "8", true, " 14", t.Tempb_p4_Txt},      {"-1", "8", false, " 7", t.Tempb_p4_Txt},
        {"-1.1", "8", false, " 6.9", t.Tempb_m6_Txt}, {"-24", "8", false, "-16", t.Tempb_m6_Txt},
        {"-24.1", "8", false, "-16.1", t.Tempb_m28_Txt}, {"-36", "8", false, "-28", t.Tempb_m28_Txt},
        {"-36.5", "8", false, "-28.5", t.Tempb_m40_Txt},
    };
    form.Tc.SetText("45");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.t0 + (fall.indirekt ? " indirect" : " direct"));
        ClickBox(fall.indirekt ? static_cast<ui::Control&>(form.Indir_opt) : form.Dir_opt);
        form.DT_v_combo.SetText(fall.dt);
        TypeAndEnter(form.t0, fall.t0);
        EXPECT_EQ(form.t_nutz.Text(), fall.t_nutz);
        EXPECT_EQ(form.Tempbereich.Text(), fall.bereich);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TemperatureRulesTest, EnterInT0WarnsOfAnEvaporatingTemperatureAboveTcReadWithADecimalComma) {
    form.Tc.SetText("30");
    TypeAndEnter(form.t0, "35");
    EXPECT_EQ(form.t_nutz.Text(), " 43");  // written before the warning
    EXPECT_EQ(Boxes(), std::vector<std::string>{texte.Hinweis_Cap[55]});

    // "12,5" is 12.5: above a condensing temperature of 12.4, not equal to it.
    form.Tc.SetText("12,4");
    TypeAndEnter(form.t0, "12,5");
    EXPECT_EQ(Boxes(), std::vector<std::string>{texte.Hinweis_Cap[55]});
    form.Tc.SetText("12,5");
    TypeAndEnter(form.t0, "12,4");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TemperatureRulesTest, TheUseTemperatureOrTheDifferenceGiveT0) {
    const shell::Caption_Texte& t = texte;
    form.Tc.SetText("45");
    ClickBox(form.Dir_opt);
    TypeAndEnter(form.t_nutz, "12");
    EXPECT_EQ(form.t0.Text(), " 4");
    EXPECT_EQ(form.Tempbereich.Text(), t.Tempb_p4_Txt);
    EXPECT_TRUE(form.Umluft_Abt.Enabled());

    Pick(form.DT_v_combo, "10");
    EXPECT_EQ(form.t0.Text(), " 2");
    EXPECT_EQ(form.t_nutz.Text(), "12");

    ClickBox(form.Indir_opt);
    EXPECT_EQ(form.t0.Text(), "-4");
    EXPECT_FALSE(form.Dir_opt.Value());
    EXPECT_EQ(form.Label12.Caption(), t.TempDiff_Cap + " " + t.Caption_13_Start + " /[K] : ");
    TypeAndEnter(form.t_nutz, "0");
    EXPECT_EQ(form.t0.Text(), "-16");
    // The use temperature before the air defrost: below 4 °C it is not offered.
    EXPECT_FALSE(form.Umluft_Abt.Enabled());

    // An empty use temperature counts as 0.
    form.t_nutz.SetText("");
    form.DT_v_combo.SetText("8");
    ClickBox(form.Dir_opt);
    EXPECT_EQ(form.t0.Text(), "-8");
    EXPECT_EQ(form.Label12.Caption(), t.TempDiff_Cap + " " + t.Verdampfer_Cap + " /[K] : ");
    ClickBox(form.Indir_opt);
    EXPECT_EQ(form.t0.Text(), "-14");
}

TEST_F(TemperatureRulesTest, TheApplicationRangeOffersItsRanges) {
    const shell::Caption_Texte& t = texte;
    const std::vector<std::string> alle = {t.Tempb_p10_Txt, t.Tempb_p4_Txt, t.Tempb_m6_Txt, t.Tempb_m28_Txt,
                                           t.Tempb_m40_Txt};
    struct Fall {
        std::string profil, vorher;
        std::vector<std::string> angeboten;
        std::string gezeigt, t_nutz;
    };
    const Fall faelle[] = {
        {t.Profil1_Txt, t.Tempb_m28_Txt, {t.Tempb_p10_Txt}, t.Tempb_p10_Txt, "22"},
        {t.Profil2_Txt, t.Tempb_m28_Txt, {t.Tempb_p10_Txt}, t.Tempb_p10_Txt, "22"},
        {t.Profil3_Txt, t.Tempb_m28_Txt, {t.Tempb_p10_Txt, t.Tempb_p4_Txt}, t.Tempb_p10_Txt, "22"},
        {t.Profil4_Txt, t.Tempb_m28_Txt, alle, t.Tempb_m28_Txt, "-18"},
        // Only a stored text: three ranges, and a range shown before is put back though it is none of them.
        {t.Profil5_Txt, t.Tempb_p10_Txt, {t.Tempb_p4_Txt, t.Tempb_m6_Txt, t.Tempb_m28_Txt}, t.Tempb_p10_Txt, "22"},
        {t.Profil6_Txt, t.Tempb_m40_Txt, alle, t.Tempb_m40_Txt, "-30"},
        {t.Profil20_Txt, t.Tempb_p4_Txt, alle, t.Tempb_p4_Txt, "12"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.profil);
        form.Tempbereich.SetText(fall.vorher);
        if (form.AnwendBereich.Text() == fall.profil) form.AnwendBereich.SetText("");
        if (fall.profil == t.Profil5_Txt) {
            form.AnwendBereich.SetText(fall.profil);
            form.Regel([&](plant::Anlage& a) { rules::Anwend_Anpass(a, 2, form); });
        } else {
            Pick(form.AnwendBereich, fall.profil);
        }
        std::vector<std::string> liste;
        for (int i = 0; i < form.Tempbereich.ListCount(); ++i) liste.push_back(form.Tempbereich.List(i));
        EXPECT_EQ(liste, fall.angeboten);
        EXPECT_EQ(form.Tempbereich.Text(), fall.gezeigt);
        EXPECT_EQ(form.t_nutz.Text(), fall.t_nutz);
    }
}

TEST_F(TemperatureRulesTest, TheSizeClassScalesTheDifferenceByTheRefrigerantsFactor) {
    const shell::Caption_Texte& t = texte;
    struct Fall {
        std::string kaeltemittel, groesse, bereich, dt, t0, t_nutz;
    };
    const Fall faelle[] = {
        {"R717", t.Stufe3_1, t.Tempb_m6_Txt, "9.6", "-7.6", "2"},
        // The use temperature stays, and the evaporating temperature lies the size's difference below it, whatever
        // difference the range's default was (10 K here, 10 K less 2 K for CO2 below).
        {"R134A", t.Stufe3_3, t.Tempb_m28_Txt, "5", "-23", "-18"},
        {"CO2", t.Stufe3_2, t.Tempb_p10_Txt, "7", "15", "22"},
        // The program's own list writes "R600a": its factor all the same.
        {"R600a", t.Stufe3_2, t.Tempb_m6_Txt, "7.3", "-5.3", "2"},
        {"PROPAN", t.Stufe3_2, t.Tempb_m6_Txt, "7.3", "-5.3", "2"},
        {"R404A", t.Stufe3_2, t.Tempb_m6_Txt, "8", "-6", "2"},
    };
    ClickBox(form.Dir_opt);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.kaeltemittel + " " + fall.groesse);
        Refrigerant(fall.kaeltemittel);
        form.Tempbereich.SetText(fall.bereich);
        if (form.vdsize.Text() == fall.groesse) form.vdsize.SetText("");
        Pick(form.vdsize, fall.groesse);
        EXPECT_EQ(form.DT_v_combo.Text(), fall.dt);
        EXPECT_EQ(form.t0.Text(), fall.t0);
        EXPECT_EQ(form.t_nutz.Text(), fall.t_nutz);
    }
}

TEST_F(TemperatureRulesTest, TypingADifferenceChangesNoEvaporatorFanPowerAndFreesTheRules) {
    form.LueftcapVerDa.SetText("1,23");
    form.VERDA_Eff_combo.SetText("g");
    form.Anpass_Sperre = 1;
    TypeInto(form.DT_v_combo, "11");
    EXPECT_EQ(form.LueftcapVerDa.Text(), "1,23");
    EXPECT_EQ(form.VERDA_Eff_combo.Text(), "B");
    EXPECT_EQ(form.Anpass_Sperre, 0);
    EXPECT_EQ(form.t0.Text(), "-6");  // typing a difference recomputes nothing of the temperatures
}

}  // namespace

}  // namespace rules_test
