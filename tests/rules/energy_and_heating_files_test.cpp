// The two files the form keeps beside the plant: the energy data "energk.dat" and the heating comparison's copy
// of "SPEZBK.DAT" on the hidden page.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/heat_recovery_file.h"
#include "rules/energy_data_file.h"
#include "inputform/heating_page.h"
#include "rules_fixture.h"
#include "shell/language_texts.h"

namespace rules_test {

using shell::texte;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

namespace {

// Files are read and written in the fixture's folder; the form only needs to be shown.
class EnergyDataFileTest : public RulesTest {
protected:
    EnergyDataFileTest() { form.Show(); }
};

TEST_F(EnergyDataFileTest, EnterInAFieldWritesTheFileWithPointsAndZeros) {
    // The existing file holds nonzero values in items 1, 2 and 4. The Enter writes all five items
    // again, with zeros there.
    WriteBytes(folder / "energk.dat", "18,.9,.31,365,.42\r\n");
    // The comma and point spellings both read as 0.25. Each is written as ".25", with no leading
    // zero, and the factor comes from the ".5" field.
    for (const char* preis : {"0,25", "0.25"}) {
        SCOPED_TRACE(preis);
        form.Spezco2emission.SetText(".5");
        TypeAndEnter(form.EnergKost, preis);
        EXPECT_EQ(form.Energie.Strompreis, 0.25);
        EXPECT_EQ(ReadBytes(folder / "energk.dat"), "0,0,.25,0,.5\r\n");
    }
    // An hours value set in the energy data is 0 after the Enter, matching the 0 written as the
    // first item.
    form.Energie.Betr_Std = 18;
    TypeAndEnter(form.Spezco2emission, "0,61");
    EXPECT_EQ(form.Energie.CO2_Faktor, 0.61);
    EXPECT_EQ(form.Energie.Betr_Std, 0);
    EXPECT_EQ(ReadBytes(folder / "energk.dat"), "0,0,.25,0,.61\r\n");

    // What was written reads back.
    form.EnergKost.SetText("");
    form.Spezco2emission.SetText("");
    // Reading back puts a leading space before each positive number.
    form.Regel([this](plant::Anlage& a) { rules::energk_lesen(a, form.Energie); });
    EXPECT_EQ(form.EnergKost.Text(), " .25");
    EXPECT_EQ(form.Spezco2emission.Text(), " .61");

    // A blank field is no price: the file keeps the one it holds, and the energy data keep theirs; a file without one
    // gets an empty item, which the next start reads as a missing one.
    form.EnergKost.SetText("");
    // With the price field blank, the file is rewritten unchanged and Strompreis keeps 0.25.
    form.Regel([this](plant::Anlage& a) { rules::energk_schreib(a, form.Energie); });
    EXPECT_EQ(ReadBytes(folder / "energk.dat"), "0,0,.25,0,.61\r\n");
    EXPECT_EQ(form.Energie.Strompreis, 0.25);
    std::filesystem::remove(folder / "energk.dat");
    // Without a file there is no price to keep, so the item is written as the quoted empty string
    // "". Reading it back shows the default ".18", without a leading space.
    form.Regel([this](plant::Anlage& a) { rules::energk_schreib(a, form.Energie); });
    EXPECT_EQ(ReadBytes(folder / "energk.dat"), "0,0,\"\",0,.61\r\n");
    form.Regel([this](plant::Anlage& a) { rules::energk_lesen(a, form.Energie); });
    EXPECT_EQ(form.EnergKost.Text(), ".18");
}

TEST_F(EnergyDataFileTest, EnterAlsoPutsTheRefrigerantsNameInItsUsualForm) {
    form.Anlage.KaelteM_Name = "co2";
    TypeAndEnter(form.EnergKost, ".3");
    EXPECT_EQ(form.Anlage.KaelteM_Name, "CO2");
}

TEST_F(EnergyDataFileTest, ReadingShowsThePriceAndFactorWithDefaultsForMissingItems) {
    struct Fall {
        std::string datei, preis, co2;
        double Betr_Std, Strompreis, CO2_Faktor;
    };
    // An empty fifth item sets the factor to 0 and shows ".58". A file with only three items
    // leaves the factor at its earlier 7. An empty or non-numeric price shows ".18" and stores 0.
    // The hours come from the first item.
    const Fall faelle[] = {
        {"18,.9,.31,365,.42\r\n", " .31", " .42", 18, 0.31, 0.42},
        {"0,0,1.25,0,\r\n", " 1.25", ".58", 0, 1.25, 0},
        {"0,0,,0,.4\r\n", ".18", " .4", 0, 0, 0.4},
        {"0,0,teuer,0,.4\r\n", ".18", " .4", 0, 0, 0.4},
        {"0,0,.2\r\n", " .2", ".58", 0, 0.2, 7},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        // The factor is set to 7 before each case, so a case that never touches it shows 7.
        form.Energie.CO2_Faktor = 7;
        WriteBytes(folder / "energk.dat", fall.datei);
        form.Regel([this](plant::Anlage& a) { rules::energk_lesen(a, form.Energie); });
        EXPECT_EQ(form.EnergKost.Text(), fall.preis);
        EXPECT_EQ(form.Spezco2emission.Text(), fall.co2);
        EXPECT_EQ(form.Energie.Betr_Std, fall.Betr_Std);
        EXPECT_EQ(form.Energie.Strompreis, fall.Strompreis);
        EXPECT_EQ(form.Energie.CO2_Faktor, fall.CO2_Faktor);
    }
    // A missing file: the defaults, the energy data as they were.
    std::filesystem::remove(folder / "energk.dat");
    // Without a file, both fields show defaults and the energy data keep the 0.3 price set here.
    form.Energie.Strompreis = 0.3;
    form.Regel([this](plant::Anlage& a) { rules::energk_lesen(a, form.Energie); });
    EXPECT_EQ(form.EnergKost.Text(), ".18");
    EXPECT_EQ(form.Spezco2emission.Text(), ".58");
    EXPECT_EQ(form.Energie.Strompreis, 0.3);
}

class HeatingPageTest : public RulesTest {
protected:
    // Each heating test starts without a SPEZBK.DAT, so reading the page falls back on the
    // defaults.
    HeatingPageTest() { std::filesystem::remove(folder / "SPEZBK.DAT"); }

    // The defaults with other numbers and choices.
    dialogs::SPEZBK_Felder Sample() {
        const shell::Caption_Texte& t = texte;
        // The defaults are written and read back as fields, then the file is removed again. Only
        // the fields changed below differ from the defaults, and the caller must write the file
        // itself.
        dialogs::SPEZBK_Default(t);
        dialogs::SPEZBK_Felder f = dialogs::SPEZBK_Felder_lesen();
        std::filesystem::remove(folder / "SPEZBK.DAT");
        f.tWasser = "12";
        f.dt_WTenth = "5,5";
        f.WirkGK = "96";
        f.Preis[1] = ".8";
        f.Brennstoff = t.Brennst2_Txt;
        f.Kesseltyp = t.Stufe4_3;
        return f;
    }
};

TEST_F(HeatingPageTest, ThePageReadsTheFileAndWritesItBackWithTheFreeCoolingFanPower) {
    const shell::Caption_Texte& t = texte;
    ASSERT_TRUE(dialogs::SPEZBK_Felder_schreiben(Sample(), t));
    inputform::SPEZBK_lesen(form);
    EXPECT_EQ(form.tWasser.Text(), "12");
    EXPECT_EQ(form.dt_WTenth.Text(), "5,5");
    // DT_verfl, Verlust, Text14 and Combo2_1 were not changed by Sample, so they show default
    // values.
    EXPECT_EQ(form.DT_verfl.Text(), "6");
    EXPECT_EQ(form.WirkGK.Text(), "96");
    EXPECT_EQ(form.Verlust.Text(), "8");
    EXPECT_EQ(form.Text12.Text(), ".8");
    EXPECT_EQ(form.Text14.Text(), ".14");
    EXPECT_EQ(form.Combo3_1.Text(), t.Brennst2_Txt);
    EXPECT_EQ(form.Combo1_1.Text(), t.Stufe4_3);
    EXPECT_EQ(form.Combo2_1.Text(), t.Stufe3_2);

    const std::string vorher = ReadBytes(folder / "SPEZBK.DAT");
    form.Pel_freeCool.SetText("1,5");
    inputform::SPEZBK_schreib(form);
    // Writing the page reproduces the earlier bytes and appends the fan power as one more quoted
    // item, "1,5" with its comma kept. The file then holds at least 27 items; item 3 equals item
    // 23, and item 4 holds ".8".
    EXPECT_EQ(ReadBytes(folder / "SPEZBK.DAT"), vorher + "\"1,5\"\r\n");
    const std::vector<std::string> items = dialogs::SPEZBK_Items(27);
    EXPECT_EQ(items[3], items[23]);
    EXPECT_EQ(items[4], ".8");
}

TEST_F(HeatingPageTest, WithoutAFileThePageShowsTheDefaultsAndTheExitKeepsThem) {
    const shell::Caption_Texte& t = texte;
    inputform::SPEZBK_lesen(form);
    EXPECT_EQ(form.tWasser.Text(), "15");
    EXPECT_EQ(form.Verlust.Text(), "8");
    EXPECT_EQ(form.Text11.Text(), ".55");
    EXPECT_EQ(form.Combo3_1.Text(), t.Brennst1_Txt);
    // Writing a page that shows only defaults stores them, for example ".14" as Preis[3] and
    // "10.5" as item 5.
    inputform::SPEZBK_schreib(form);
    const dialogs::SPEZBK_Felder f = dialogs::SPEZBK_Felder_lesen();
    EXPECT_EQ(f.tWasser, "15");
    EXPECT_EQ(f.Preis[3], ".14");
    EXPECT_EQ(dialogs::SPEZBK_Items(7)[5], "10.5");
}

TEST_F(HeatingPageTest, AnEmptyPageNeverReplacesTheFilesValues) {
    ASSERT_TRUE(dialogs::SPEZBK_Felder_schreiben(Sample(), texte));
    // A page whose fields are all empty.
    for (ui::TextBox* feld : {&form.tWasser, &form.dt_WTenth, &form.DT_verfl, &form.WirkGK, &form.Verlust, &form.Text11,
                              &form.Text12, &form.Text13, &form.Text14})
        feld->SetText("");
    for (ui::ComboBox* liste : {&form.Combo3_1, &form.Combo1_1, &form.Combo2_1}) liste->SetText("");
    // With every field and list empty, the write keeps the sample's values in the file, including
    // the fuel and its ".8".
    inputform::SPEZBK_schreib(form);
    const dialogs::SPEZBK_Felder f = dialogs::SPEZBK_Felder_lesen();
    EXPECT_EQ(f.tWasser, "12");
    EXPECT_EQ(f.WirkGK, "96");
    EXPECT_EQ(f.Preis[1], ".8");
    EXPECT_EQ(f.Brennstoff, texte.Brennst2_Txt);
    EXPECT_EQ(dialogs::SPEZBK_Items(5)[4], ".8");
}

TEST_F(HeatingPageTest, TheFuelOfAnotherLanguageKeepsItsPriceAndValues) {
    dialogs::SPEZBK_Felder f = Sample();
    f.Brennstoff = "Heating oil";
    ASSERT_TRUE(dialogs::SPEZBK_Felder_schreiben(f, texte));
    inputform::SPEZBK_lesen(form);
    EXPECT_EQ(form.Combo3_1.Text(), "Heating oil");
    // A fuel name that is not in this language's list is kept in the list box and written as item
    // 3. After the write, items 4 to 6 hold ".55", "10.5" and "2.66".
    inputform::SPEZBK_schreib(form);
    const std::vector<std::string> items = dialogs::SPEZBK_Items(7);
    EXPECT_EQ(items[3], "Heating oil");
    EXPECT_EQ(items[4], ".55");
    EXPECT_EQ(items[5], "10.5");
    EXPECT_EQ(items[6], "2.66");
}

TEST_F(HeatingPageTest, ElectricityTakesTheCO2FactorTheEnergyFileHoldsNow) {
    dialogs::SPEZBK_Felder f = Sample();
    f.Brennstoff = texte.Brennst4_Txt;
    ASSERT_TRUE(dialogs::SPEZBK_Felder_schreiben(f, texte));
    inputform::SPEZBK_lesen(form);
    form.Spezco2emission.SetText(".9");
    WriteBytes(folder / "energk.dat", "0,0,.2,0,.37\r\n");
    // The factor is taken from energk.dat, written after the page was read, and not from the ".9"
    // in the field. It is written with a leading zero as "0.37".
    inputform::SPEZBK_schreib(form);
    EXPECT_EQ(dialogs::SPEZBK_Items(7)[6], "0.37");
}

}  // namespace

}  // namespace rules_test
