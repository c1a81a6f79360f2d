#include "climate/city_climate_lookup.h"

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

double Summer(const std::string& city) { return Klima_Stadt(city, 1); }

TEST_F(CityClimateLookup, NamesCompareTrimmedWithCaseAndTheFirstRecordWins) {
    EXPECT_EQ(Summer(" Eschborn "), 32);
    EXPECT_TRUE(Klima_Stadt("eschborn", 1).IsEmpty());
    EXPECT_EQ(Summer(""), 7);
    klima.Country_Name = "GERMANY_";
    EXPECT_EQ(Summer("Berlin"), 30);
}

TEST_F(CityClimateLookup, UnpaddedOrUnsafeCountryFindsNothing) {
    for (const char* country : {"Germany", "../GERMANY_", "x"}) {
        klima.Country_Name = country;
        EXPECT_TRUE(Klima_Stadt("Eschborn", 1).IsEmpty()) << country;
    }
}

TEST_F(CityClimateLookup, MonthHumidityFollowsMonatName) {
    klima.Monat_Name = "Februar";
    EXPECT_EQ(static_cast<double>(Klima_Stadt("Eschborn", 8)), 74);
    EXPECT_EQ(static_cast<double>(Klima_Stadt("Nowhere", 8)), 68);
    klima.Monat_Name = "Juli";
    EXPECT_TRUE(Klima_Stadt("Nowhere", 8).IsEmpty());
}

TEST_F(CityClimateLookup, ShortFileEndsTheSearch) {
    testing_files::WriteBytes(folder / "AC_CITY.DAT", climate_test::QuotedLines({"Berlin", "30", "40"}));
    EXPECT_TRUE(Klima_Stadt("", 1).IsEmpty());
    EXPECT_EQ(static_cast<double>(Klima_Stadt("Berlin", 1)), 30);
    EXPECT_EQ(static_cast<double>(Klima_Stadt("Berlin", 3)), 0);
}

}  // namespace

}  // namespace climate
