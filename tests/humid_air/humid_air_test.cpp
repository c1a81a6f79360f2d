/*
 * Tests HX_Zustand, which takes a relative humidity, a temperature and a pressure in bar, and sets
 * HX_x and HX_h in modulHX() and returns an HxErgebnis. Each test runs in the HxDataFolder
 * fixture; the tests remove, shorten or corrupt hxdata.dat to check that coefficients are read
 * once per pressure and that a call that fails leaves the earlier results as they were.
 */
#include "hxdata_folder.h"

#include <filesystem>
#include <fstream>

namespace simulation {

namespace {

using HumidAir = HxDataFolder;

TEST_F(HumidAir, WarmHumidAirAtStandardPressure) {
    ASSERT_EQ(HX_Zustand(0.40, 30, 1.01325), HxErgebnis::Ok);
    // Each value may miss its expected figure by 1 percent of it.
    EXPECT_NEAR(modulHX().HX_x, 10.6, 10.6 * 0.01);
    EXPECT_NEAR(modulHX().HX_h, 57.3, 57.3 * 0.01);
}

TEST_F(HumidAir, DryAirHasNoWaterAndTheEnthalpyOfAir) {
    ASSERT_EQ(HX_Zustand(0, 25, 1.013), HxErgebnis::Ok);
    EXPECT_EQ(modulHX().HX_x, 0);
    // With no water the enthalpy is 1.006 times 25 degrees, about 25.15, within 0.1.
    EXPECT_NEAR(modulHX().HX_h, 1.006 * 25, 0.1);
}

TEST_F(HumidAir, HumidityOutsideZeroToOneIsClamped) {
    const struct {
        double given, used;
    } cases[] = {{-0.2, 0.01}, {1.3, 1.0}};
    for (const auto& c : cases) {
        ASSERT_EQ(HX_Zustand(c.used, 15, 1.013), HxErgebnis::Ok);
        const double x = modulHX().HX_x, h = modulHX().HX_h;
        ASSERT_EQ(HX_Zustand(c.given, 15, 1.013), HxErgebnis::Ok);
        EXPECT_DOUBLE_EQ(modulHX().HX_x, x) << c.given;
        EXPECT_DOUBLE_EQ(modulHX().HX_h, h) << c.given;
    }
}

TEST_F(HumidAir, ZeroPressureMeansOnePointZeroOneBar) {
    ASSERT_EQ(HX_Zustand(0.5, 10, 0), HxErgebnis::Ok);
    ASSERT_TRUE(modulHX().HX_p_alt.has_value());
    // A pressure of 0 is replaced by 1.01, which HX_p_alt holds, and gives the same x as 1.01
    // passed directly.
    EXPECT_DOUBLE_EQ(*modulHX().HX_p_alt, 1.01);
    const double x = modulHX().HX_x;
    ASSERT_EQ(HX_Zustand(0.5, 10, 1.01), HxErgebnis::Ok);
    EXPECT_DOUBLE_EQ(modulHX().HX_x, x);
}

TEST_F(HumidAir, ColdAirTakesTheIdealGasEnthalpyAndStaysContinuous) {
    // At -10 degC saturated vapour stays below 611 Pa: ideal-gas enthalpy. Around 0 degC the
    // saturated partial pressure crosses 611 Pa; the two formulas must meet closely there.
    ASSERT_EQ(HX_Zustand(1, -10, 1.013), HxErgebnis::Ok);
    EXPECT_NEAR(modulHX().HX_x, 1.76, 0.02);  // over supercooled water
    ASSERT_EQ(HX_Zustand(1, -0.05, 1.013), HxErgebnis::Ok);
    const double hBelow = modulHX().HX_h;
    ASSERT_EQ(HX_Zustand(1, 0.05, 1.013), HxErgebnis::Ok);
    // 0.1 degree apart on either side of 0, the two enthalpies may differ by at most 0.5.
    EXPECT_NEAR(modulHX().HX_h, hBelow, 0.5);
}

TEST_F(HumidAir, FileIsReadOncePerPressure) {
    ASSERT_EQ(HX_Zustand(1, 20, 1.013), HxErgebnis::Ok);
    // With the file gone, the same pressure still computes from what was read, while a new
    // pressure must read the file and finds no coefficients.
    std::filesystem::remove("hxdata.dat");
    EXPECT_EQ(HX_Zustand(1, 25, 1.013), HxErgebnis::Ok);  // same pressure: no new reading
    EXPECT_EQ(HX_Zustand(1, 25, 1.0), HxErgebnis::KoeffizientenFehlen);
}

TEST_F(HumidAir, MissingOrShortFileComputesNothing) {
    std::filesystem::remove("hxdata.dat");
    modulHX().HX_x = 7;
    modulHX().HX_h = 8;
    EXPECT_EQ(HX_Zustand(0.5, 20, 1.013), HxErgebnis::KoeffizientenFehlen);
    EXPECT_EQ(modulHX().HX_x, 7);
    EXPECT_EQ(modulHX().HX_h, 8);
    // A failed read leaves the coefficient k[1] at 0.
    EXPECT_EQ(modulHX().HX_Koeff.k[1], 0);

    // A file of only three items is too short and is answered like a missing one.
    std::ofstream("hxdata.dat") << "1, 2, 3\r\n";
    EXPECT_EQ(HX_Zustand(0.5, 20, 1.013), HxErgebnis::KoeffizientenFehlen);
    EXPECT_EQ(modulHX().HX_x, 7);
}

TEST_F(HumidAir, AFaultyFileIsToldFromAMissingOneAndComputesNothing) {
    const std::filesystem::path fixture =
        std::filesystem::path(WENDRASOL_FIXTURES_DIR) / "simulation/hxdata_term_count_1e10.dat";
    std::filesystem::copy_file(fixture, "hxdata.dat", std::filesystem::copy_options::overwrite_existing);
    modulHX().HX_x = 7;
    EXPECT_EQ(HX_Zustand(0.5, 20, 1.013), HxErgebnis::KoeffizientenFehlerhaft);  // term count 1E10
    EXPECT_EQ(modulHX().HX_x, 7);
    EXPECT_EQ(modulHX().HX_Koeff.k[1], 0);

    // The shipped file with one item replaced: a word where k9 stands, a count that is not whole.
    for (const auto& [nummer, item] : {std::pair{9, "18O"}, std::pair{60, "2.5"}, std::pair{60, "-1"}}) {
        std::string datei = testing_files::ReadBytes(std::string(WENDRASOL_DATA_DIR) + "/hxdata.dat");
        std::size_t anfang = 0;
        // Each case counts line feeds to the line numbered nummer, from 1, and replaces that line
        // up to its carriage return with the item.
        for (int n = 1; n < nummer; ++n) anfang = datei.find('\n', anfang) + 1;
        datei.replace(anfang, datei.find('\r', anfang) - anfang, item);
        testing_files::WriteBytes("hxdata.dat", datei);
        EXPECT_EQ(HX_Zustand(0.5, 20, 1.013), HxErgebnis::KoeffizientenFehlerhaft) << nummer << " " << item;
    }
}

TEST_F(HumidAir, OutsideTheAdmittedRangeNothingIsComputed) {
    ASSERT_EQ(HX_Zustand(0.5, 20, 1.013), HxErgebnis::Ok);
    const double x = modulHX().HX_x;
    // A temperature of 900 and a pressure of 9 bar both lie outside the admitted range; x keeps
    // the value of the earlier valid call.
    EXPECT_EQ(HX_Zustand(0.5, 900, 1.013), HxErgebnis::AusserhalbBereich);
    EXPECT_EQ(HX_Zustand(0.5, 20, 9.0), HxErgebnis::AusserhalbBereich);
    EXPECT_EQ(modulHX().HX_x, x);
}

}  // namespace

}  // namespace simulation
