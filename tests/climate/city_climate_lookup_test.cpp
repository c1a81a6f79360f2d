/*
 * Tests Klima_Stadt, which returns one item of a city's record from its country's city file, and
 * Klima_Bereich_pruefen and Klima_Bereich_Meldung, which check a record's values against physical
 * ranges before a calculation. The fixture writes Berlin, two Eschborn records with different
 * summer values, and a nameless record.
 */
#include "climate/city_climate_lookup.h"
#include "climate/climate_range.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "climate_files_support.h"

namespace climate {

namespace {

using testing_files::TempFolder;

Klima_Satz City(const std::string& name, const std::string& summer) {
    return {name, summer, "40", "12", "35", "33", "-12", "-16", "140", "50.14"};
}

class CityClimateLookup : public ::testing::Test {
protected:
    void SetUp() override {
        climate_test::ResetClimate();
        testing_files::WriteBytes(folder / "AC_CITY.DAT",
                                  climate_test::CityFile({City("Berlin", "30"), City("Eschborn", "32"),
                                                          City("Eschborn", "99"), City("", "7")}));
    }
    TempFolder folder;
};

// Item 1 is the first summer temperature.
double Summer(const std::string& city, const std::string& land = "") { return Klima_Stadt(land, city, 1); }

TEST_F(CityClimateLookup, NamesCompareTrimmedWithCaseAndTheFirstRecordWins) {
    // The name is trimmed before comparing and the first Eschborn (32) wins over the second (99);
    // case matters, an empty name matches the nameless record, and GERMANY_ reads the same
    // AC_CITY.DAT.
    EXPECT_EQ(Summer(" Eschborn "), 32);
    EXPECT_TRUE(Klima_Stadt("", "eschborn", 1).IsEmpty());
    EXPECT_EQ(Summer(""), 7);
    EXPECT_EQ(Summer("Berlin", "GERMANY_"), 30);
}

TEST_F(CityClimateLookup, UnpaddedOrUnsafeCountryFindsNothing) {
    // An unpadded name, a path out of the folder and a short name all give an empty value.
    for (const char* country : {"Germany", "../GERMANY_", "x"})
        EXPECT_TRUE(Klima_Stadt(country, "Eschborn", 1).IsEmpty()) << country;
}

TEST_F(CityClimateLookup, MonthHumidityFollowsMonatName) {
    klima.Monat_Name = "Februar";
    // With Februar, item 8 yields 74 for Eschborn and 68 even for a city not in the file; with
    // Juli the unknown city gives nothing.
    EXPECT_EQ(static_cast<double>(Klima_Stadt("", "Eschborn", 8)), 74);
    EXPECT_EQ(static_cast<double>(Klima_Stadt("", "Nowhere", 8)), 68);
    klima.Monat_Name = "Juli";
    EXPECT_TRUE(Klima_Stadt("", "Nowhere", 8).IsEmpty());
}

TEST_F(CityClimateLookup, AValueOutsideItsPhysicalRangeIsFoundBeforeACalculation) {
    std::filesystem::copy_file(std::filesystem::path(WENDRASOL_FIXTURES_DIR) / "climate/AC_CITY_1e300.DAT",
                               folder / "AC_CITY.DAT", std::filesystem::copy_options::overwrite_existing);
    const auto fehler = Klima_Bereich_pruefen("", "Eschborn");
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->item, t_Sommer_1);
    EXPECT_EQ(fehler->text, "1e300");
    // The message names the city, the file, the item and its range, and says the calculation is
    // not run.
    EXPECT_EQ(Klima_Bereich_Meldung("", "Eschborn", *fehler),
              "Die Klimadaten von Eschborn (AC_CITY.DAT) sind unplausibel: Sommertemperatur 1 = 1e300 liegt "
              "außerhalb von -90 bis 60 °C. Die Berechnung wird nicht ausgeführt.");
    EXPECT_FALSE(Klima_Bereich_pruefen("", "Berlin").has_value());
    EXPECT_FALSE(Klima_Bereich_pruefen("", "Nowhere").has_value());

    const struct {
        KlimaItem item;
        const char* text;
        bool im_Bereich;
    } faelle[] = {
        {t_Sommer_1, "60", true},     {t_Sommer_1, "60,1", false}, {t_Sommer_2, "1e400", false},
        {t_Winter_1, "-90", true},    {t_Winter_2, "-120", false}, {rF_Sommer_1, "100", true},
        {rF_Sommer_1, "130", false},  {dt_Tag, "-5", false},       {dt_Tag, "", true},
        {t_Winter_1, "kalt", true},   {Hoehe, "1e300", true},      {Breite, "S400", true},
    };
    for (const auto& fall : faelle) {
        Klima_Satz eschborn = City("Eschborn", "32");
        eschborn[fall.item] = fall.text;
        testing_files::WriteBytes(folder / "AC_CITY.DAT", climate_test::CityFile({eschborn}));
        const auto gefunden = Klima_Bereich_pruefen("", "Eschborn");
        EXPECT_EQ(!gefunden, fall.im_Bereich) << fall.text;
        if (gefunden) {
            EXPECT_EQ(gefunden->item, fall.item) << fall.text;
        }
    }
}

// A file of only three items holds no complete record: an empty name finds nothing, Berlin still
// gives item 1, and its missing item 3 reads as 0.
TEST_F(CityClimateLookup, ShortFileEndsTheSearch) {
    testing_files::WriteBytes(folder / "AC_CITY.DAT", climate_test::QuotedLines({"Berlin", "30", "40"}));
    EXPECT_TRUE(Klima_Stadt("", "", 1).IsEmpty());
    EXPECT_EQ(static_cast<double>(Klima_Stadt("", "Berlin", 1)), 30);
    EXPECT_EQ(static_cast<double>(Klima_Stadt("", "Berlin", 3)), 0);
}

}  // namespace

}  // namespace climate
