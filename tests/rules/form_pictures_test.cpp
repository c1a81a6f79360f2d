// Pictures of the input form after rule cascades a user starts, in German and in English, written under
// build/test-output/ to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "real_click.h"
#include "rules_fixture.h"
#include "shell/language_texts.h"

namespace rules_test {

using shell::texte;

namespace {

// Scrolls by setting VScroll1 before grabbing the whole window, so one test can shoot the top and
// the middle of the form. The output folder is created first so the save works on a fresh build. A
// null grab stops the test before any file is written.
void Picture(inputform::Projektdaten& form, std::int16_t position, const std::string& datei) {
    form.VScroll1.SetValue(position);
    const QString ordner = QString::fromUtf8(WENDRASOL_TEST_OUTPUT_DIR);
    QDir().mkpath(ordner);
    const QPixmap bild = form.Window()->grab();
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.save(ordner + "/" + QString::fromStdString(datei)));
}

// Uses the fixture's default language, so every picked text comes from the German captions.
class GermanFormPictures : public RulesTest {};

TEST_F(GermanFormPictures, ATranscriticalCO2PlantAndItsBoosterType) {
    const shell::Caption_Texte& t = texte;
    Plant();
    form.Show();
    Pick(form.KaelteM, "R744");
    Pick(form.Rechart_combo, t.Rechart3_Txt);
    Pick(form.VFlsize, t.Stufe3_1);
    Pick(form.VERFL_Eff_combo, "C");
    Pick(form.VERDA_Eff_combo, "B");
    testing_ui::ClickOn(form.Druck_butt);
    // The asserts check that the transcritical CO2 plant, with its gas-cooler fields shown, is on
    // screen before the pictures are taken.
    ASSERT_EQ(form.Anlage.CO2_Transkrit, 1);
    EXPECT_TRUE(form.P_gasK.Visible());
    Picture(form, 0, "rules_co2_oben_ger.png");
    Picture(form, 8, "rules_co2_mitte_ger.png");

    // Picking the booster type drops CO2_Transkrit to 0, so the third picture shows the form
    // without the gas-cooler state.
    Pick(form.Rechart_combo, t.Rechart6_Txt);
    EXPECT_EQ(form.Anlage.CO2_Transkrit, 0);
    Picture(form, 8, "rules_booster_mitte_ger.png");
}

class EnglishFormPictures : public RulesTest {
protected:
    // Passes "ENG" so the texts loaded at start, and the lists picked from, are English.
    EnglishFormPictures() : RulesTest("ENG") {}
};

TEST_F(EnglishFormPictures, AnIndirectAmmoniaPlantWithAWaterCooledCondenser) {
    const shell::Caption_Texte& t = texte;
    Plant("R717");
    form.Show();
    Pick(form.Rechart_combo, t.Rechart2_Txt);
    Pick(form.Vfl_typ, form.Vfl_typ.List(7));
    Pick(form.vdsize, t.Stufe3_1);
    Pick(form.Leitungsdimension, " 2");
    Pick(form.VERDA_Eff_combo, "A");
    // Before the pictures, the checks confirm the cascade these picks started: indirect system,
    // water temperature field shown and compressor control RGart4.
    EXPECT_TRUE(form.Indir_opt.Value());
    EXPECT_TRUE(form.t_K_wasser.Visible());
    EXPECT_EQ(form.RGart.Text(), t.RGart4_Txt);
    Picture(form, 0, "rules_ammoniak_oben_eng.png");
    Picture(form, 8, "rules_ammoniak_mitte_eng.png");
}

}  // namespace

}  // namespace rules_test
