/*
 * These tests check Monatstemperaturen, which turns the climate inputs into twelve months of
 * temperatures at 15:00 and 5:00 (t15 and t5). TemperaturOptionen chooses how the July peak and
 * the January base are taken. The expected values follow a span pattern: each month before July
 * lies a whole-number step below the peak, and later months come back up.
 */
#include "climate/monthly_temperature_model.h"

#include <gtest/gtest.h>

namespace climate {

namespace {

// The inputs are a daily range of 12 K, summer values of 32 and 35 °C, and winter values of -12
// and -16 °C.
const KlimaEingaben kExample{12, 32, 35, -12, -16};

// Months are zero-based here, and the failure message shows them one-based.
void ExpectMonths(const std::array<MonatsTemperatur, 12>& got, const double (&t15)[12], const double (&t5)[12]) {
    for (int m = 0; m < 12; ++m) {
        EXPECT_NEAR(got[m].t15, t15[m], 1e-9) << "month " << m + 1;
        EXPECT_NEAR(got[m].t5, t5[m], 1e-9) << "month " << m + 1;
    }
}

TEST(MonthlyTemperatureModel, WorkedExampleWithDefaultOptions) {
    // July is 32 less a third of the 12 K range, giving 28. January is 28 - 37.2 = -9.2, and March
    // is 28 - 24 = 4.
    ExpectMonths(Monatstemperaturen(kExample, {}),
                 {-9.2, -3, 4, 10, 17, 25, 28, 26.4, 18.2, 11, 4.7, -2.5},
                 {-12.8, -8.4, -3.2, 1.6, 7.4, 14.2, 16, 15.6, 8.6, 2.6, -2.5, -7.9});
}

TEST(MonthlyTemperatureModel, PeakAndBaseChoices) {
    const struct {
        TemperaturOptionen options;
        double july, january;
    } cases[] = {
        {{true, false, false, false, true, false}, 20, -9.2},  // C lies as far below A as B above it, less dT/3
        {{false, false, true, false, true, false}, 32, -9.2},  // B = 35 - 3
        {{false, true, false, true, false, false}, 28, -8.4},  // TW1 + 0.3 dT
        {{false, true, false, false, false, true}, 28, -16},   // TW2
    };
    for (const auto& c : cases) {
        const auto months = Monatstemperaturen(kExample, c.options);
        // Index 6 is July and index 0 is January.
        EXPECT_NEAR(months[6].t15, c.july, 1e-9);
        EXPECT_NEAR(months[0].t15, c.january, 1e-9);
    }
}

TEST(MonthlyTemperatureModel, BaseAbovePeakTruncatesDownwards) {
    // Span -5: February's step Int(-4.25) = -5 equals January's, so both lie above July.
    const auto months = Monatstemperaturen({0, 0, 0, 5, 5}, {false, true, false, false, false, true});
    EXPECT_NEAR(months[0].t15, 5, 1e-9);
    EXPECT_NEAR(months[1].t15, 5, 1e-9);
    EXPECT_NEAR(months[6].t15, 0, 1e-9);
}

TEST(MonthlyTemperatureModel, NoDailyRangeMakesNightEqualDayAndAutumnEqualSpring) {
    const auto months = Monatstemperaturen({0, 30, 33, -10, -14}, {});
    // With no daily range, night equals day exactly, and months m and 12-m mirror around July:
    // February matches December, and June matches August.
    for (int m = 0; m < 12; ++m) EXPECT_EQ(months[m].t5, months[m].t15);
    for (int m = 1; m <= 5; ++m) EXPECT_EQ(months[m].t15, months[12 - m].t15);
}

TEST(MonthlyTemperatureModel, NothingFoundGivesZeroEverywhere) {
    // Empty inputs give zero for both times in every month.
    for (const auto& month : Monatstemperaturen({}, {})) {
        EXPECT_EQ(month.t15, 0);
        EXPECT_EQ(month.t5, 0);
    }
}

}  // namespace

}  // namespace climate
