#include "platform/runtime/str.h"

#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/runtime/val.h"

namespace {

const struct {
    double value;
    const char* str;
    const char* regional;  // with "," as decimal separator
} kNumbers[] = {
    {0, " 0", "0"},
    {-0.0, " 0", "0"},
    {5, " 5", "5"},
    {-5, "-5", "-5"},
    {0.5, " .5", "0,5"},
    {-0.5, "-.5", "-0,5"},
    {0.24, " .24", "0,24"},
    {12.5, " 12.5", "12,5"},
    {459.001, " 459.001", "459,001"},
    {-459.65, "-459.65", "-459,65"},
    {0.1 + 0.2, " .3", "0,3"},                    // 0.30000000000000004 has 15 digits .300000000000000
    {100 * 1.1, " 110", "110"},                    // 110.00000000000001
    {1.0 / 3, " .333333333333333", "0,333333333333333"},
    {2.0 / 3, " .666666666666667", "0,666666666666667"},
    {123456789.123456789, " 123456789.123457", "123456789,123457"},
    {999999999999999, " 999999999999999", "999999999999999"},
    {1e15, " 1E+15", "1E+15"},
    {1e16, " 1E+16", "1E+16"},
    {-2.5e20, "-2.5E+20", "-2,5E+20"},
    {1e100, " 1E+100", "1E+100"},
    {0.0001, " .0001", "0,0001"},
    {0.00012345, " .00012345", "0,00012345"},
    {1e-5, " 1E-05", "1E-05"},
    {-1.5e-7, "-1.5E-07", "-1,5E-07"},
    {std::numeric_limits<double>::quiet_NaN(), " 0", "0"},
    {std::numeric_limits<double>::infinity(), " 0", "0"},
};

TEST(Str, WritesTheOriginalsForm) {
    for (const auto& c : kNumbers) EXPECT_EQ(rt::Str(c.value), c.str) << c.str;
}

TEST(Str, TrimmedLosesOnlyTheBlankOfAValueThatIsNotNegative) {
    for (const auto& c : kNumbers) EXPECT_EQ(rt::StrTrimmed(c.value), c.str[0] == ' ' ? c.str + 1 : c.str) << c.str;
}

TEST(Str, AFigureAsPrintedCarriesItsZeroBeforeThePoint) {
    for (const auto& c : kNumbers) {
        std::string mit_Null = c.str;
        if (mit_Null.size() > 1 && mit_Null[1] == '.') mit_Null.insert(1, "0");
        EXPECT_EQ(rt::StrZero(c.value), mit_Null) << c.str;
    }
    EXPECT_EQ(rt::StrZero(0.91), " 0.91");
    EXPECT_EQ(rt::StrZero(-0.23), "-0.23");
}

TEST(Str, ReadsBackThroughValToTheSameFifteenDigits) {
    for (double v : {12.5, -0.5, 1.0 / 3, 1e-5, -2.5e20, 273.15 - 40})
        EXPECT_EQ(rt::Str(rt::Val(rt::Str(v))), rt::Str(v)) << v;
}

TEST(Str, TheLargestDoublesWriteATextThatReadsBack) {
    for (double v : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                     std::nextafter(std::numeric_limits<double>::max(), 0.0), 1.7976931348623e308}) {
        const std::string text = rt::Str(v);
        EXPECT_FALSE(rt::ValOverflows(text)) << text;
        EXPECT_NEAR(rt::Val(text) / v, 1, 1e-14) << text;
    }
    EXPECT_EQ(rt::Str(std::numeric_limits<double>::max()), " 1.79769313486231E+308");
    EXPECT_EQ(rt::Str(1.7976931348623e308), " 1.7976931348623E+308");
}

TEST(CStr, WritesTheRegionalFormWithTheGivenSeparator) {
    for (const auto& c : kNumbers) EXPECT_EQ(rt::CStr(c.value, ","), c.regional) << c.regional;
}

TEST(CStr, TakesTheSeparatorOfTheProcessLocale) {
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    EXPECT_EQ(rt::DecimalSeparator(), ".");
    EXPECT_EQ(rt::CStr(-0.25), "-0.25");
    EXPECT_EQ(rt::CStr(1.5e-7), "1.5E-07");
}

}  // namespace
