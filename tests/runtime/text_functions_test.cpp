#include "platform/runtime/text_functions.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFunctions, TrimTakesBlanksOnlyFromTheirEnds) {
    const struct {
        const char* text;
        const char* trim;
        const char* ltrim;
        const char* rtrim;
    } cases[] = {
        {"  Kühlhaus Nord  ", "Kühlhaus Nord", "Kühlhaus Nord  ", "  Kühlhaus Nord"},
        {"    ", "", "", ""},
        {"", "", "", ""},
        {"\tA \t", "\tA \t", "\tA \t", "\tA \t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::Trim(c.text), c.trim) << '"' << c.text << '"';
        EXPECT_EQ(rt::LTrim(c.text), c.ltrim) << '"' << c.text << '"';
        EXPECT_EQ(rt::RTrim(c.text), c.rtrim) << '"' << c.text << '"';
    }
}

TEST(TextFunctions, CapitalsAndLengthsFollowTheWindows1252Form) {
    EXPECT_EQ(rt::Upper("kühl, ölfrei, ß, ÿ, š"), "KÜHL, ÖLFREI, ß, Ÿ, Š");
    EXPECT_EQ(rt::Zeichenzahl("Öl"), 2u);
    EXPECT_EQ(rt::Zeichenzahl("R290"), 4u);
}

// One rule takes a text as a list's entry, wherever a text meets a list: the form, the files, the refrigerant tables.
TEST(TextFunctions, AnEntryIsNamedWithoutBlanksAroundItAndInAnyCase) {
    const struct {
        const char* eintrag;
        const char* text;
        bool gleich;
    } cases[] = {
        {"R717", "r717", true},          {"AMMONIAK", " Ammoniak ", true}, {"Kühlturm", "KÜHLTURM", true},
        {" 3", "3", true},               {"R717", "R 717", false},         {"R290", "R2900", false},
        {"", "  ", true},                {"B", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::Gleicher_Eintrag(c.eintrag, c.text), c.gleich) << c.eintrag << "/" << c.text;
}

}  // namespace
