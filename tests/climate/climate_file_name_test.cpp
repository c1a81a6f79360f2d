/*
 * These tests check how a country name becomes a climate file name. Klima_Dateiname pads its
 * argument in place with underscores up to eight characters and returns the first eight characters
 * plus ".DAT". Any name that begins with "Germany_" in any case, and the empty name, map to
 * AC_CITY.DAT. Klima_Datei maps the same way without padding. Both functions answer empty for
 * names with characters they do not accept.
 */
#include "climate/climate_file_name.h"

#include <gtest/gtest.h>

namespace climate {

namespace {

TEST(ClimateFileName, CountryNameBecomesFileName) {
    // Each case holds the input, the argument as it reads after the call, and the expected file.
    // For example, "France" gains two underscores and becomes "France__.DAT".
    const struct {
        std::string name, padded, file;
    } cases[] = {
        {"Germany", "Germany_", "AC_CITY.DAT"},
        {"GERMANY_", "GERMANY_", "AC_CITY.DAT"},
        {"germany_west", "germany_west", "AC_CITY.DAT"},
        {"France", "France__", "France__.DAT"},
        {"United Kingdom", "United Kingdom", "United K.DAT"},
        {"", "", "AC_CITY.DAT"},
        {"   ", "   _____", "   _____.DAT"},
        {"Österreich", "Österreich", "Österrei.DAT"},
        {"Bosnia-Herzegovina", "Bosnia-Herzegovina", "Bosnia-H.DAT"},
        {"Macedonia (FYROM)", "Macedonia (FYROM)", "Macedoni.DAT"},  // what follows the key is not checked
        {"Germany_ (DE)", "Germany_ (DE)", "AC_CITY.DAT"},
    };
    for (const auto& c : cases) {
        std::string name = c.name;
        EXPECT_EQ(Klima_Dateiname(name), c.file) << c.name;
        // The argument is checked after the call because Klima_Dateiname changes it.
        EXPECT_EQ(name, c.padded);
    }
}

TEST(ClimateFileName, LookupRuleDoesNotPad) {
    // Unpadded, "Germany" lacks the "Germany_" prefix, so it keeps its own file.
    EXPECT_EQ(Klima_Datei("Germany"), "Germany.DAT");
    EXPECT_EQ(Klima_Datei("GERMANY_"), "AC_CITY.DAT");
    EXPECT_EQ(Klima_Datei(" "), "AC_CITY.DAT");
}

TEST(ClimateFileName, NameWithOtherCharactersSelectsNoFile) {
    // Each name holds at least one character that both functions refuse.
    for (const char* name : {"../x", "..", "a/b", "a\\b", "C:", "Côte d'Ivoire", "U.S.A.", "a\tb", "x*", "日本"}) {
        std::string country = name;
        EXPECT_EQ(Klima_Dateiname(country), "") << name;
        EXPECT_EQ(Klima_Datei(name), "") << name;
    }
}

}  // namespace

}  // namespace climate
