/*
 * Tests the annual course model against the shipped city climate file. Each test starts from a
 * fresh climate state, with the shipped AC_CITY.DAT copied into a temporary folder, the country
 * set to GERMANY_ and the twelve month names in column 1 of the grid. JG_Temp_rech fills the grid
 * from the selected city's record, Profil_laden is called before writing, and JG_Temp_schreib
 * writes the course file, which the tests then read back item by item.
 */
#include "climate/annual_course.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "climate/load_profiles.h"
#include "climate/climate_texts.h"
#include "climate_files_support.h"
#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"

namespace climate {

namespace {

using testing_files::TempFolder;

class AnnualCourse : public ::testing::Test {
protected:
    void SetUp() override {
        climate_test::ResetClimate();
        // The tests read the shipped Eschborn record, not a written fixture, so the expected
        // temperatures below are that file's values.
        std::filesystem::copy_file(std::string(WENDRASOL_DATA_DIR) + "/AC_CITY.DAT", folder / "AC_CITY.DAT");
        klima.Country_Name = "GERMANY_";
        dialog.Combo1 = klima.Country_Name;
        dialog.OrteListe = "Frankfurt am Main";
        dialog.AnwendBereich = "Lager";
        // Rows 1 to 12, column 1: each month's first item in the written file is expected to be
        // this name.
        for (int m = 1; m <= 12; ++m) dialog.Spread1.SetTextMatrix(m, 1, Klimatexte().Monatsnamen[m - 1]);
    }
    TempFolder folder;
    JahresGangModell dialog;
};

TEST_F(AnnualCourse, ShippedEschbornGivesTheMonthlyValuesInTheFile) {
    dialog.OrteListe = "Eschborn";
    JG_Temp_rech(dialog, klima.Country_Name);
    Profil_laden(dialog);
    // The city is changed after computing, yet the file's header and OrteListe both end up as
    // Eschborn, the city the values were computed for.
    dialog.OrteListe = "Somewhere";
    JG_Temp_schreib(dialog);
    EXPECT_EQ(dialog.OrteListe, "Eschborn");

    // 124 lines are three single header items, one line with seven empty items (10 header items),
    // then 12 months times 10 items each.
    ASSERT_EQ(climate_test::Lines(folder / kJahresgangDatei).size(), 124u);
    const int nr = files::FreeFile();
    files::Open_Input(kJahresgangDateiLesen, nr);
    std::string header[10];
    for (auto& item : header) files::Input(nr, item);
    EXPECT_EQ(header[0], "GERMANY_");
    EXPECT_EQ(header[1], "Eschborn");
    EXPECT_EQ(header[2], "");
    // t15 is the day (15:00) temperature and t5 the night (5:00) one; only the day load is
    // checked, and item 4 is not checked at all.
    const double t15[12] = {-9.2, -3, 4, 10, 17, 25, 28, 26.4, 18.2, 11, 4.7, -2.5};
    const double t5[12] = {-12.8, -8.4, -3.2, 1.6, 7.4, 14.2, 16, 15.6, 8.6, 2.6, -2.5, -7.9};
    const double load15[12] = {50, 55, 60, 65, 70, 80, 100, 80, 70, 65, 60, 55};
    for (int m = 0; m < 12; ++m) {
        std::string item[10];
        for (auto& i : item) ASSERT_TRUE(files::Input(nr, i));
        EXPECT_EQ(item[0], Klimatexte().Monatsnamen[m]);
        EXPECT_DOUBLE_EQ(rt::Val_Komma(item[1]), t15[m]) << m;
        EXPECT_DOUBLE_EQ(rt::Val_Komma(item[2]), t5[m]) << m;
        EXPECT_DOUBLE_EQ(rt::Val_Komma(item[3]), load15[m]) << m;
        for (int hidden = 5; hidden < 10; ++hidden) EXPECT_EQ(item[hidden], "");
    }
    std::string rest;
    EXPECT_FALSE(files::Input(nr, rest));
    files::Close(nr);
}

TEST_F(AnnualCourse, ModelKeepsTheUntrimmedCityAndZeroesAnUnknownOne) {
    dialog.OrteListe = " Eschborn ";
    JG_Temp_rech(dialog, klima.Country_Name);
    EXPECT_EQ(dialog.OrteListe, " Eschborn ");
    std::string august = dialog.Spread1.TextMatrix(8, 2);
    EXPECT_EQ(rt::Val_Komma(august), 26.4);

    dialog.OrteListe = "Atlantis";
    JG_Temp_rech(dialog, klima.Country_Name);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(dialog.Spread1.TextMatrix(m, 2), "0");
        EXPECT_EQ(dialog.Spread1.TextMatrix(m, 3), "0");
    }
}

// Writing without computing first still gives the full 124-line layout.
TEST_F(AnnualCourse, HeaderLineHoldsSevenEmptyItems) {
    JG_Temp_schreib(dialog);
    const auto lines = climate_test::Lines(folder / kJahresgangDatei);
    ASSERT_EQ(lines.size(), 124u);
    EXPECT_EQ(lines[3], "\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
}

}  // namespace

}  // namespace climate
