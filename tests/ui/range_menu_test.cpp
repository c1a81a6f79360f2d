// Scroll bars, sliders, the tab strip and menus.
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/draw/colors.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/range_controls.h"
#include "platform/ui/tab_strip.h"

namespace {

class PageForm : public ui::Form {
public:
    PageForm() : ui::Form("PageForm") {
        VScroll1.SetMax(15);
        VScroll1.Move(12210, 0, 255, 3000);
    }
    ui::ScrollBar VScroll1{*this, "VScroll1", ui::vbVerticalBar};
    ui::Slider Slider1{*this, "Slider1"};
    ui::TabStrip SSTab1{*this, "SSTab1", 3};
    ui::Menu Proj{*this, "Proj", "&Projekt"};
    ui::Menu ProjLad{Proj, "ProjLad", "&Laden"};
    ui::Menu Trenner{Proj, "Trenner", "-"};
    ui::Menu rech_b{*this, "rech_b", "&Berechnen"};
};

TEST(RangeControls, ChangeOnlyWhenTheValueChangesAndOutOfRangeIsRefused) {
    PageForm f;
    int changes = 0;
    f.VScroll1.Change = [&] { ++changes; };
    EXPECT_TRUE(f.VScroll1.SetValue(8));
    EXPECT_TRUE(f.VScroll1.SetValue(8));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(f.VScroll1.SetValue(16));
    EXPECT_FALSE(f.VScroll1.SetValue(-1));
    EXPECT_EQ(f.VScroll1.Value(), 8);
    f.Show();
    QTest::keyClick(f.VScroll1.Widget(), Qt::Key_Down);  // the bar's own key: one step on
    EXPECT_EQ(f.VScroll1.Value(), 9);
    EXPECT_EQ(changes, 2);
    int slider = 0;
    f.Slider1.Change = [&] { ++slider; };
    f.Slider1.SetValue(10);
    EXPECT_EQ(slider, 1);
    f.Unload();
}

TEST(TabStrip, ClickTellsThePreviousTab) {
    PageForm f;
    std::vector<int> previous;
    f.SSTab1.TabClick = [&](int p) { previous.push_back(p); };
    f.SSTab1.SetTabCaption(1, "Kühlung");
    f.SSTab1.SetTab(2);
    f.SSTab1.SetTab(2);
    f.SSTab1.SetTab(1);
    EXPECT_FALSE(f.SSTab1.SetTab(3));
    EXPECT_EQ(previous, (std::vector<int>{0, 2}));
    EXPECT_EQ(f.SSTab1.TabCaption(1), "Kühlung");
}

// Controls standing behind the strip (a scrolled page) never show through beside or above its tabs.
TEST(TabStrip, CoversWhatLiesBehindIt) {
    PageForm f;
    ui::Label hinten{f, "hinten", "Seite"};
    hinten.SetBackColor(draw::RGB(255, 0, 0));
    hinten.Move(0, 0, 6000, 900);
    f.SSTab1.Widget()->raise();
    f.SSTab1.Move(0, 0, 6000, 450);
    f.Show();
    const QImage bild = f.Window()->grab().toImage();
    const QRect leiste = f.SSTab1.Widget()->geometry();
    for (int x = leiste.left(); x <= leiste.right(); x += 7)
        for (int y = leiste.top(); y <= leiste.bottom(); y += 3)
            ASSERT_NE(bild.pixelColor(x, y), QColor(255, 0, 0)) << x << "," << y;
    f.Unload();
}

TEST(Menus, ItemsClickAndCarryTheirStates) {
    PageForm f;
    int loads = 0, calcs = 0;
    f.ProjLad.Click = [&] { ++loads; };
    f.rech_b.Click = [&] { ++calcs; };
    f.ProjLad.Action()->trigger();
    f.rech_b.Action()->trigger();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(calcs, 1);
    f.ProjLad.SetEnabled(false);
    f.ProjLad.SetChecked(true);
    f.rech_b.SetVisible(false);
    EXPECT_FALSE(f.ProjLad.Enabled());
    EXPECT_TRUE(f.ProjLad.Checked());
    EXPECT_FALSE(f.rech_b.Visible());
    EXPECT_TRUE(f.Trenner.Action()->isSeparator());
    EXPECT_EQ(f.Proj.Caption(), "&Projekt");
}

}  // namespace
