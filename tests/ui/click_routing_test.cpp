// A person's click acts once, on the control under the pointer; the window's own mouse handlers get only
// what landed on the window itself.
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/combobox.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picture_box.h"
#include "real_click.h"

namespace {

using testing_ui::ClickAt;
using testing_ui::ClickOn;

class ButtonForm : public ui::Form {
public:
    ButtonForm() : ui::Form("ButtonForm") {
        Window()->resize(640, 480);
        Leiste.Move(300, 300, 6000, 1500);
        Knopf.Move(300, 300, 2415, 495);
        ui::ArrangePictureButton(Knopf, Knopf_l);
        Knopf.Click = Knopf_l.Click = [this] { ++aktionen; };
        Knopf.MouseUp = Knopf_l.MouseUp = [this](int, int, double, double) { ++losgelassen; };
        Spread1.Move(300, 2400, 4000, 1500);
        Spread1.SetCols(8);
        Spread1.SetRows(40);
        Spread1.Click = [this] { ++gitterKlicks; };
        Combo1.Move(300, 4200, 2000, 315);
        List1.Move(4500, 2400, 2000, 1500);
        for (const char* eintrag : {"a.prj", "b.prj"}) List1.AddItem(eintrag);
        List1.Click = [this] { ++listenKlicks; };
        List1.DblClick = [this] { ++doppelKlicks; };
        Show();
    }
    void Form_Click() override { ++fensterKlicks; }
    void Form_MouseUp(int, int, double, double) override { ++fensterLosgelassen; }

    ui::Panel Leiste{*this, "Leiste"};
    ui::PictureButton Knopf{Leiste, "Knopf"};
    ui::Label Knopf_l{Knopf, "Knopf_l", "Daten"};
    ui::FlexGrid Spread1{*this, "Spread1"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::ListBox List1{*this, "List1", 1};
    int aktionen = 0, losgelassen = 0, gitterKlicks = 0, fensterKlicks = 0, fensterLosgelassen = 0;
    int listenKlicks = 0, doppelKlicks = 0;
};

TEST(ClickRouting, APictureButtonActsOnceWhetherItsLabelOrItsEdgeIsClicked) {
    ButtonForm f;
    EXPECT_EQ(ClickOn(f.Knopf), f.Knopf_l.Widget());
    EXPECT_EQ(f.aktionen, 1);
    EXPECT_EQ(f.losgelassen, 1);
    EXPECT_EQ(ClickAt(f.Knopf, {1, 1}), f.Knopf.Widget());
    EXPECT_EQ(f.aktionen, 2);
    EXPECT_EQ(f.losgelassen, 2);
    ClickAt(f.Leiste, {390, 90});  // the panel around the button has no handler: nothing happens
    EXPECT_EQ(f.aktionen, 2);
    EXPECT_EQ(f.fensterKlicks + f.fensterLosgelassen, 0);
}

TEST(ClickRouting, TheWindowGetsOnlyClicksThatLandedOnItself) {
    ButtonForm f;
    ClickOn(f.Spread1);
    ClickOn(f.Combo1);
    ClickOn(f.Knopf);
    EXPECT_EQ(f.fensterKlicks + f.fensterLosgelassen, 0);
    EXPECT_EQ(ClickAt(f, {600, 20}), f.ClientWidget());
    EXPECT_EQ(f.fensterKlicks, 1);
    EXPECT_EQ(f.fensterLosgelassen, 1);
}

TEST(ClickRouting, AGridClicksOnItsCellsNotOnItsScrollBars) {
    ButtonForm f;
    ClickAt(f.Spread1, {100, 30});
    EXPECT_EQ(f.gitterKlicks, 1);
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : f.Spread1.Widget()->findChildren<QScrollBar*>())
        if (b->isVisible()) bar = b;
    ASSERT_TRUE(bar);
    ClickAt(f.Spread1, bar->mapTo(f.Spread1.Widget(), bar->rect().center()));
    EXPECT_EQ(f.gitterKlicks, 1);
    EXPECT_EQ(f.fensterKlicks, 0);
}

TEST(ClickRouting, ADoubleClickOnAListEntryActsOnce) {
    ButtonForm f;
    auto* liste = static_cast<QListWidget*>(f.List1.Widget());
    const QPoint punkt = liste->visualItemRect(liste->item(1)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, punkt);
    EXPECT_EQ(f.List1.Text(), "b.prj");
    EXPECT_EQ(f.listenKlicks, 1);
    EXPECT_EQ(f.doppelKlicks, 1);
}

}  // namespace
