/*
 * These tests cover the design-day helpers. Tagesgang_T gives an hourly temperature, and
 * Lastprofil_h gives an hourly load percentage, both for hours 1 to 24. Spannen_fuell writes the
 * seven month span steps into klima.Monat_Spanne.
 */
#include "climate/design_day_curves.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "climate/climate_state.h"

namespace climate {

namespace {

TEST(DesignDayCurves, TemperatureCurveOfA30DegreeDayWith10KRange) {
    // Slot 0 is unused. The curve bottoms out at 20 at hour 5 and peaks at 30 at hour 15, each
    // hour lying a fixed fraction of the 10 K range below the peak. At hour 1 that is 30 - 0.7·10
    // = 23.
    const double expected[25] = {0,    23,   22,   21,   20.3, 20,   20.1, 20.8, 21.6, 22.6, 23.6, 24.9, 26.2,
                                 28.2, 29.6, 30,   29.9, 29.6, 28.9, 28.2, 27.4, 26.6, 25.8, 24.7, 23.9};
    for (std::int16_t h = 1; h <= 24; ++h) EXPECT_NEAR(Tagesgang_T(30.0, 20.0, 10.0, h), expected[h], 1e-12) << h;
    // At hour 15 the peak comes back exactly, so this check uses equality rather than a tolerance.
    EXPECT_EQ(static_cast<double>(Tagesgang_T(30.0, 20.0, 10.0, 15)), 30.0);
}

TEST(DesignDayCurves, NegativeRangeTurnsTheCurveUpsideDown) {
    EXPECT_DOUBLE_EQ(Tagesgang_T(10.0, 20.0, -10.0, 5), 20.0);
    // With a range of -10 the same fractions go upward: at hour 1, 10 - 0.7·(-10) = 17.
    EXPECT_DOUBLE_EQ(Tagesgang_T(10.0, 20.0, -10.0, 1), 17.0);
}

TEST(DesignDayCurves, HourZeroAndEmptyArgumentsGiveEmptyOrZero) {
    EXPECT_TRUE(Tagesgang_T(30.0, 20.0, 10.0, 0).IsEmpty());
    EXPECT_TRUE(Lastprofil_h(0).IsEmpty());
    // With empty arguments, hour 15 stays empty while hour 3 gives a non-empty zero.
    EXPECT_TRUE(Tagesgang_T(rt::Empty, rt::Empty, rt::Empty, 15).IsEmpty());
    const rt::Var hour3 = Tagesgang_T(rt::Empty, rt::Empty, rt::Empty, 3);
    EXPECT_FALSE(hour3.IsEmpty());
    EXPECT_EQ(static_cast<double>(hour3), 0.0);
}

TEST(DesignDayCurves, HourOutsideTheDayIsASubscriptError) {
    // Hour 0 gives empty, but hours past 24 or below 0 throw std::out_of_range.
    EXPECT_THROW(Tagesgang_T(30.0, 20.0, 10.0, 25), std::out_of_range);
    EXPECT_THROW(Tagesgang_T(30.0, 20.0, 10.0, -1), std::out_of_range);
    EXPECT_THROW(Lastprofil_h(25), std::out_of_range);
}

TEST(DesignDayCurves, LoadCurveRunsFromZeroAtFiveToFullAtFifteenAndAddsUpTo900) {
    EXPECT_EQ(static_cast<double>(Lastprofil_h(5)), 0);
    EXPECT_EQ(static_cast<double>(Lastprofil_h(15)), 100);
    EXPECT_EQ(static_cast<double>(Lastprofil_h(1)), 10);
    double sum = 0;
    for (std::int16_t h = 1; h <= 24; ++h) sum += Lastprofil_h(h);
    // The 24 hourly percentages add up to exactly 900.
    EXPECT_EQ(sum, 900);
}

TEST(DesignDayCurves, SpanStepsRoundDownwards) {
    const struct {
        double peak, base;
        double steps[7];
    } cases[] = {
        {28, -9.2, {37.2, 31, 24, 18, 11, 3, 0}},
        {25, 0, {25, 21, 16, 12, 7, 2, 0}},
        {0, 5, {-5, -5, -4, -3, -2, -1, 0}},
    };
    for (const auto& c : cases) {
        // Filling with 99 shows which slots get written: 1 to 7 do, and slot 0 keeps its 99.
        klima.Monat_Spanne.fill(99);
        Spannen_fuell(c.peak, c.base);
        for (int k = 1; k <= 7; ++k) EXPECT_NEAR(klima.Monat_Spanne[k], c.steps[k - 1], 1e-12) << c.peak << " " << k;
        EXPECT_EQ(klima.Monat_Spanne[0], 99);
    }
}

}  // namespace

}  // namespace climate
