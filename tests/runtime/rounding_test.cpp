#include "platform/runtime/rounding.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(Rounding, IntFloorsAndFixTruncates) {
    const struct {
        double value, intResult, fixResult;
    } cases[] = {
        {2.5, 2, 2}, {2.7, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, -0}, {0, 0, 0}, {-7, -7, -7},
        {100 * 0.58, 57, 57},  // 57.99999999999999 with strict doubles
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::Int(c.value), c.intResult) << c.value;
        EXPECT_EQ(rt::Fix(c.value), c.fixResult) << c.value;
    }
}

TEST(Rounding, CIntRoundsHalvesToEven) {
    const struct {
        double value;
        std::int16_t expected;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {0.2, 0}, {10.51, 11},
        {-1.1, -1}, {-1.9, -2}, {11.5, 12}, {32767.4, 32767}, {-32768.5, -32768}, {-32768, -32768},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::CInt(c.value), c.expected) << c.value;
}

TEST(Rounding, CIntOverflows) {
    for (double v : {32767.5, 32768.0, -32768.6, -40000.0, 1e10, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()})
        EXPECT_THROW(rt::CInt(v), rt::Overflow) << v;
}

TEST(Rounding, StoreInt16LeavesTheFieldWhenTheValueDoesNotFit) {
    std::int16_t field = 7;
    EXPECT_TRUE(rt::StoreInt16(field, 2.5));
    EXPECT_EQ(field, 2);
    EXPECT_TRUE(rt::StoreInt16(field, -3.5));
    EXPECT_EQ(field, -4);
    EXPECT_FALSE(rt::StoreInt16(field, 40000));
    EXPECT_EQ(field, -4);
    EXPECT_FALSE(rt::StoreInt16(field, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(field, -4);
}

TEST(Rounding, DisplayRoundingsOnTheirBoundaries) {
    const struct {
        double x, round2, round1;
    } cases[] = {
        {0.575, 0.57, 0.6},  // (0.575 + 0.005) * 100 = 57.99999999999999
        {1.005, 1.0, 1.0},   // 100.99999999999999
        {0.285, 0.28, 0.3},
        {2.675, 2.68, 2.7},
        {0.35, 0.35, 0.3},   // 10 * (0.35 + 0.05) = 3.9999999999999996
        {0.25, 0.25, 0.3},
        {12.344, 12.34, 12.3},
        {-1.006, -1.01, -1.0},
        {-0.004, -0.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::Round2(c.x), c.round2) << c.x;
        EXPECT_EQ(rt::Round1(c.x), c.round1) << c.x;
    }
}

TEST(Rounding, CutGoesDownWithoutAddingAHalf) {
    const struct {
        double x;
        int decimals;
        double expected;
    } cases[] = {
        {0.58, 2, 0.57}, {4.35, 2, 4.34}, {8.2, 2, 8.19}, {1.2232, 2, 1.22}, {0.1858, 2, 0.18},
        {-5.04, 1, -5.1}, {1.99, 1, 1.9}, {0.12345, 3, 0.123}, {7.9, 0, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::Cut(c.x, c.decimals), c.expected) << c.x << ' ' << c.decimals;
}

// A printed figure is the decimal value cut: the binary neighbour of 0.58 below it is not 0.57.
TEST(Rounding, CutDecimalCutsTheDecimalValue) {
    const struct {
        double x;
        int decimals;
        double expected;
    } cases[] = {
        {0.58, 2, 0.58},      {4.35, 2, 4.35},       {8.2, 2, 8.2},       {36.3, 2, 36.3},     {1.2232, 2, 1.22},
        {12.1749, 2, 12.17},  {13.4971, 2, 13.49},   {2.5799, 2, 2.57},   {167.86, 1, 167.8},  {-5.714, 2, -5.72},
        {-5.04, 1, -5.1},     {-0.004, 2, -0.01},    {7.9, 0, 7},         {95, 2, 95},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::CutDecimal(c.x, c.decimals), c.expected) << c.x << ' ' << c.decimals;
}

}  // namespace
