// The shipped blend tables against the mixture model that generates them: every row computed afresh, which
// takes about half a minute (the test carries the label "slow").
#include "shipped_table.h"

#include "refprops/saturation_rows.h"
#include "refprops/table_catalog.h"

#include <gtest/gtest.h>

using namespace refprops;

TEST(BlendTables, ShippedBlendTablesMatchTheMixtureModel) {
    for (const auto& entry : tableCatalog()) {
        if (entry.source != Source::Predefined && entry.source != Source::MassBlend) continue;
        SCOPED_TRACE(entry.file);
        const auto shipped = readSaturationTable(entry.file);
        const auto fresh = saturationRows(library(), entry);
        ASSERT_EQ(shipped.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            const auto& a = shipped[i];
            const auto& b = fresh[i];
            EXPECT_NEAR(a.T, b.T, 1e-6);
            EXPECT_NEAR(a.pDew, b.pDew, 0.0005 * b.pDew);
            EXPECT_NEAR(a.pBubble, b.pBubble, 0.0005 * b.pBubble);
            EXPECT_NEAR(a.hL, b.hL, 0.01);
            EXPECT_NEAR(a.hV, b.hV, 0.01);
            EXPECT_NEAR(a.rhoL, b.rhoL, 0.001 * b.rhoL);
            EXPECT_NEAR(a.rhoV, b.rhoV, 0.001 * b.rhoV);
        }
    }
}
