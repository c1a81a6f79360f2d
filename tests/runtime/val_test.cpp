/*
 * Tests for the runtime's text-to-number readers, each as a table of texts and expected results
 * checked in one loop. Val reads the number a text begins with, skipping blanks, tabs and newlines
 * even between digits. It accepts E or D exponents and &H or &O prefixes, and gives 0 where no
 * number starts; "&HFFFF" reads as -1, and "&H1G" stops at G, giving 1. ValOverflows tells a value
 * beyond the range of a double, which Val also reads as 0, from a plain zero. AsNumber accepts
 * only a whole text that is one number with blanks around it, and otherwise gives nullopt.
 */
#include "platform/runtime/val.h"

#include <gtest/gtest.h>

namespace {

TEST(Val, ReadsAsTheOriginalDoes) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0}, {"   ", 0}, {"abc", 0}, {"-", 0}, {".", 0},
        {"3.5", 3.5}, {"  12 . 5", 12.5}, {"1 2 3", 123}, {"\t-2\n.5", -2.5},
        {"+.5", 0.5}, {"12 kW", 12}, {"3,5", 3}, {"1.2.3", 1.2},
        {"1E3", 1000}, {"1e-2", 0.01}, {"2D2", 200}, {"1E", 1}, {"1E+", 1},
        {"&H10", 16}, {"&hff", 255}, {"&HFFFF", -1}, {"&O17", 15}, {"&H1G", 1},
        {"5\r6", 5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(rt::Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Val, TellsANumberBeyondTheRangeOfADoubleFromZero) {
    // Four hundred nines exceed the largest double, while "0." followed by the same digits stays
    // below 1.
    const std::string fourHundredDigits(400, '9');
    const struct {
        std::string text;
        bool overflows;
    } cases[] = {
        {"1e400", true},        {"-1E400", true},          {fourHundredDigits, true},
        {"0." + fourHundredDigits, false},                 {"1.8E308", true},
        {"1.79769313486231E+308", false},                  {"1e-400", false},
        {"0.000001e-320", false}, {"1e308", false},        {"12 kW", false},
        {"abc", false},         {"", false},               {"&HFFFFFFFFF", false},
        {"1e99999999999999999999", true},                  {"0e400", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::ValOverflows(c.text), c.overflows) << c.text;
        if (c.overflows) {
            // Val cannot tell an overflow from a text such as "abc", since both give 0; only
            // ValOverflows separates them.
            EXPECT_EQ(rt::Val(c.text), 0) << c.text;
        }
    }
}

TEST(AsNumber, AWholeTextWithBlanksAroundAndThePointAsDecimalSeparator) {
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {" 12.5 ", 12.5}, {"+3", 3}, {"-2e3", -2000}, {".5", 0.5}, {"0", 0},
        {"", std::nullopt}, {"   ", std::nullopt}, {"3,5", std::nullopt}, {"12 kW", std::nullopt},
        {"1 2", std::nullopt}, {"+-1", std::nullopt}, {"-", std::nullopt}, {"1e999", std::nullopt},
        {"inf", std::nullopt}, {"&H10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::AsNumber(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
