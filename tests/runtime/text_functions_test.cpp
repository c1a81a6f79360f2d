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

}  // namespace
