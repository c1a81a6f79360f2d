// The blends' mixture model: bubble and dew lines against the pseudo-pure blends' fitted lines, and the glides.
#include "shipped_table.h"

#include "refprops/phase_equilibrium.h"
#include "refprops/saturation_rows.h"
#include "refprops/table_catalog.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace refprops;

TEST(BlendTables, BubbleAndDewLinesAgreeWithThePseudoPureBlends) {
    const std::pair<const char*, const char*> blends[] = {
        {"R404A.DAT", "R404A"}, {"R407C.DAT", "R407C"}, {"R410A.DAT", "R410A"}, {"R507.DAT", "R507A"}};
    for (const auto& [file, fluid] : blends) {
        SCOPED_TRACE(file);
        const PureFluid& pp = library().fluid(fluid);
        for (const auto& r : readSaturationTable(file)) {
            EXPECT_NEAR(r.pBubble, pp.pBubble(r.T) / 1e5, 0.01 * r.pBubble) << r.T;
            EXPECT_NEAR(r.pDew, pp.pDew(r.T) / 1e5, 0.01 * r.pDew) << r.T;
        }
    }
}

TEST(BlendTables, R723BoilsAtMinus36Point5AtNormalPressureWithASmallGlide) {
    std::vector<double> z;
    const Mixture mix = blendOf(library(), *findTable("R723.DAT"), z);
    auto bubble = saturationAtPressure(mix, z, SaturationKind::Bubble, 101325, 236.65);
    ASSERT_TRUE(bubble);
    EXPECT_NEAR(bubble->T - 273.15, -36.5, 0.3);
    // The closest the model comes to an azeotrope there with a stable liquid: the dew point
    // some 0.4 K above (gammaT alone left it about 1 K above).
    auto dew = saturationAtPressure(mix, z, SaturationKind::Dew, 101325, bubble->T, &*bubble);
    ASSERT_TRUE(dew);
    EXPECT_GT(dew->T, bubble->T);
    EXPECT_LT(dew->T - bubble->T, 0.5);
    // The shipped table gives the same bubble point between its rows, and nowhere a dew-point
    // pressure above the bubble-point pressure.
    const auto rows = readSaturationTable("R723.DAT");
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i - 1].pBubble < 1.01325 && rows[i].pBubble >= 1.01325) {
            const double r = (1.01325 - rows[i - 1].pBubble) / (rows[i].pBubble - rows[i - 1].pBubble);
            EXPECT_NEAR(rows[i - 1].T - 273.15 + 5 * r, -36.5, 0.3);
        }
    for (const auto& r : rows) EXPECT_LE(r.pDew, r.pBubble) << r.T;
}

TEST(BlendTables, ZeotropicBlendShowsAGlide) {
    for (const auto& r : readSaturationTable("R290_600.DAT")) EXPECT_GT(r.pBubble, r.pDew * 1.05) << r.T;
}
