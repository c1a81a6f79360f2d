// The compressor block: the control type a plant with one or two compressors must have, the compressor type
// code and picture, the economiser switch and the question after a new expansion valve.
#include <gtest/gtest.h>

#include <QImage>

#include "rules/compressor_rules.h"
#include "real_click.h"
#include "rules_fixture.h"
#include "shell/language_texts.h"

namespace rules_test {

using shell::texte;

namespace {

class CompressorRulesTest : public RulesTest {
protected:
    CompressorRulesTest() {
        Plant();
        form.Show();
    }
};

TEST_F(CompressorRulesTest, OneOrTwoCompressorsAbove5kWGetTheirControl) {
    const shell::Caption_Texte& t = texte;
    struct Fall {
        std::string Q0, anzahl;
        bool indirekt;
        std::string vorher, nachher;
    };
    const Fall faelle[] = {
        {"5", " 1", false, t.RGart2_Txt, t.RGart2_Txt},
        {"5,0", " 1", false, t.RGart5_Txt, t.RGart5_Txt},
        {"5.1", " 1", false, t.RGart2_Txt, t.RGart3_Txt},
        {"5,1", " 1", false, t.RGart4_Txt, t.RGart3_Txt},
        {"20", " 1", true, t.RGart3_Txt, t.RGart3_Txt},
        {"20", " 1", true, t.RGart2_Txt, t.RGart4_Txt},
        {"20", " 2", false, t.RGart3_Txt, t.RGart3_Txt},
        {"20", " 2", false, " " + t.RGart3_Txt + " ", " " + t.RGart3_Txt + " "},  // the entry, as a file may pad it
        {"20", " 2", false, t.RGart5_Txt, t.RGart4_Txt},
        {"20", " 2", true, t.RGart2_Txt, t.RGart4_Txt},
        {"20", " 3", false, t.RGart2_Txt, t.RGart2_Txt},
        {"20", " 10", true, t.RGart5_Txt, t.RGart5_Txt},
        // The count is rounded halves to even: 1.5 is 2, 2.5 is 2, 0.5 is 0.
        {"20", "1,5", false, t.RGart2_Txt, t.RGart4_Txt},
        {"20", "2.5", false, t.RGart2_Txt, t.RGart4_Txt},
        {"20", "0,5", false, t.RGart2_Txt, t.RGart2_Txt},
        {"20", "70000", false, t.RGart2_Txt, t.RGart2_Txt},
        {"20", "zwei", false, t.RGart2_Txt, t.RGart2_Txt},
    };
    form.VScroll1.SetValue(8);  // the evaporator's system options in view
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Q0 + " x" + fall.anzahl + (fall.indirekt ? " indirect " : " direct ") + fall.vorher);
        form.Leitungsdimension.SetText(" 3");
        form.RGart.SetText(fall.vorher);
        ClickBox(fall.indirekt ? static_cast<ui::Control&>(form.Indir_opt) : form.Dir_opt);
        form.Q0.SetText(fall.Q0);
        form.Leitungsdimension.SetText(fall.anzahl);
        EXPECT_EQ(form.RGart.Text(), fall.nachher);
    }
}

TEST_F(CompressorRulesTest, TheControlIsEnforcedAtTheKeystrokeAndAfterAPick) {
    const shell::Caption_Texte& t = texte;
    form.Dir_opt.SetValue(true);
    form.Leitungsdimension.SetText("");
    TypeInto(form.Leitungsdimension, "1");
    EXPECT_EQ(form.RGart.Text(), t.RGart3_Txt);
    // A control typed against the rule is replaced when it is taken, as the pick of its entry; a text that is no
    // control is refused.
    Boxes();
    TypeInto(form.RGart, t.RGart5_Txt);
    EXPECT_EQ(form.RGart.Text(), t.RGart5_Txt);
    testing_ui::PressEnter(form.RGart);
    EXPECT_EQ(form.RGart.Text(), t.RGart3_Txt);
    TypeInto(form.RGart, "x");
    testing_ui::PressEnter(form.RGart);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(form.RGart.Text(), t.RGart3_Txt);

    // A pick sets the condenser defaults again before the rule.
    form.Tc.SetText("52");
    Pick(form.RGart, t.RGart5_Txt);
    EXPECT_EQ(form.Tc.Text(), "45");
    EXPECT_EQ(form.RGart.Text(), t.RGart3_Txt);
}

TEST_F(CompressorRulesTest, TheCompressorTypeGivesItsCodeAndPicture) {
    const shell::Caption_Texte& t = texte;
    struct Fall {
        std::string typ;
        int code;
    };
    // The scroll compressor of the list is the language's third type.
    ASSERT_EQ(t.VerdTyp3_Txt, "Scroll");
    for (const Fall& fall : {Fall{t.VerdTyp2_Txt, 2}, Fall{"Turbo", 1}, Fall{"Scroll", 3}, Fall{t.VerdTyp1_Txt, 1},
                             Fall{"Rollkolben", 1}}) {
        SCOPED_TRACE(fall.typ);
        form.Anlage.VerdTyp_Nr = 0;
        form.Pn43.SetPicture(QImage());
        if (form.verdichter_typ.Text() == fall.typ) form.verdichter_typ.SetText("");
        Pick(form.verdichter_typ, fall.typ);
        EXPECT_EQ(form.Anlage.VerdTyp_Nr, fall.code);
        EXPECT_FALSE(form.Pn43.Picture().isNull());
    }
    // A text put in by code changes no code until the language set-up runs the rule.
    form.verdichter_typ.SetText(t.VerdTyp2_Txt);
    EXPECT_EQ(form.Anlage.VerdTyp_Nr, 1);
    form.Regel([](plant::Anlage& a) { rules::Verd_Typ_Anpass(a); });
    EXPECT_EQ(form.Anlage.VerdTyp_Nr, 2);
}

TEST_F(CompressorRulesTest, TheEconomiserSwitchesWithEachClickUnlessTheRulesAreHeldBack) {
    form.Anlage.ECO_flag = 0;
    ClickBox(form.ECO_OPT);
    EXPECT_EQ(form.ECO_OPT.Value(), 1);
    EXPECT_EQ(form.Anlage.ECO_flag, 1);
    testing_ui::ClickOn(form.ECO_OPT_l);
    EXPECT_EQ(form.ECO_OPT.Value(), 0);
    EXPECT_EQ(form.Anlage.ECO_flag, 0);

    form.Anpass_Sperre = 1;
    testing_ui::ClickOn(form.ECO_OPT_l);
    EXPECT_EQ(form.ECO_OPT.Value(), 1);
    EXPECT_EQ(form.Anlage.ECO_flag, 0);
    form.Anpass_Sperre = 0;

    // A grey box stays grey under a click on its caption.
    form.ECO_OPT.SetValue(ui::vbGrayed);
    form.Anlage.ECO_flag = 0;
    testing_ui::ClickOn(form.ECO_OPT_l);
    EXPECT_EQ(form.ECO_OPT.Value(), ui::vbGrayed);
}

}  // namespace

}  // namespace rules_test
