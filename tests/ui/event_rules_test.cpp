// Which events fire when code or the user changes a control.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/combobox.h"
#include "platform/ui/form.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"

namespace {

struct Counts {
    int change = 0, click = 0;
};

class Sample : public ui::Form {
public:
    Sample() : ui::Form("Sample") {}
    ui::TextBox Q0{*this, "Q0"};
    ui::ComboBox KaelteM{*this, "KaelteM"};
    ui::ComboBox Liste{*this, "Liste", ui::vbComboDropdownList};
    ui::ListBox Dateien{*this, "Dateien"};
    ui::CheckBox ECO_OPT{*this, "ECO_OPT"};
    ui::PictureBox Picture5{*this, "Picture5"};
    ui::OptionButton ConstOpt{Picture5, "ConstOpt"};
    ui::OptionButton Gleitopt{Picture5, "Gleitopt"};
    ui::OptionButton Anders{*this, "Anders"};
};

template <class C>
Counts* Watch(C& control) {
    auto* counts = new Counts;
    if constexpr (requires { control.Change; }) control.Change = [counts] { ++counts->change; };
    control.Click = [counts] { ++counts->click; };
    return counts;
}

TEST(EventRules, TextChangeFiresOnlyForADifferentText) {
    Sample f;
    std::unique_ptr<Counts> c(Watch(f.Q0));
    f.Q0.SetText("12");
    f.Q0.SetText("12");
    EXPECT_EQ(c->change, 1);
    f.Q0.SetText("");
    EXPECT_EQ(c->change, 2);
    QTest::keyClicks(f.Q0.Widget(), "ab");
    EXPECT_EQ(c->change, 4);
    EXPECT_EQ(f.Q0.Text(), "ab");
}

TEST(EventRules, ComboListIndexFiresClickAndTextFiresChange) {
    Sample f;
    std::unique_ptr<Counts> c(Watch(f.KaelteM));
    for (auto* name : {"R290", "R717", "R744"}) f.KaelteM.AddItem(name);
    EXPECT_EQ(c->click + c->change, 0);  // filling the list fires nothing
    f.KaelteM.SetListIndex(1);
    f.KaelteM.SetListIndex(1);
    EXPECT_EQ(c->click, 1);
    EXPECT_EQ(c->change, 0);
    EXPECT_EQ(f.KaelteM.Text(), "R717");
    f.KaelteM.SetText("R744");
    EXPECT_EQ(c->change, 1);
    EXPECT_EQ(f.KaelteM.ListIndex(), 2);
    f.KaelteM.SetText("CO2");
    EXPECT_EQ(f.KaelteM.ListIndex(), -1);
    EXPECT_EQ(c->change, 2);
    EXPECT_EQ(c->click, 1);
    EXPECT_FALSE(f.KaelteM.SetListIndex(3));
}

TEST(EventRules, PickingAnItemFiresClickNotChange) {
    Sample f;
    std::unique_ptr<Counts> c(Watch(f.KaelteM));
    for (auto* name : {"R290", "R717"}) f.KaelteM.AddItem(name);
    auto* box = static_cast<QComboBox*>(f.KaelteM.Widget());
    box->setCurrentIndex(0);
    emit box->activated(1);  // what the drop-down list does when the user picks an item
    EXPECT_EQ(c->click, 1);
    EXPECT_EQ(c->change, 0);
    EXPECT_EQ(f.KaelteM.ListIndex(), 1);
}

TEST(EventRules, EnterInAComboTextIsAKeyNotAPick) {
    Sample f;
    std::unique_ptr<Counts> c(Watch(f.KaelteM));
    int enter = 0;
    f.KaelteM.KeyPress = [&enter](int& KeyAscii) { enter += KeyAscii == 13; };
    for (auto* name : {"R290", "R717"}) f.KaelteM.AddItem(name);
    QLineEdit* edit = static_cast<QComboBox*>(f.KaelteM.Widget())->lineEdit();
    QTest::keyClicks(edit, "R717");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(enter, 1);
    EXPECT_EQ(c->click, 0);
    EXPECT_EQ(f.KaelteM.Text(), "R717");
}

// A text counts as typed from the user's first key until the program sets a text or takes the typed one, or the
// user picks an item.
TEST(EventRules, ATypedTextIsKnownUntilTheProgramSetsOrTakesItOrAnItemIsPicked) {
    Sample f;
    for (auto* name : {"R290", "R717"}) f.KaelteM.AddItem(name);
    QLineEdit* edit = static_cast<QComboBox*>(f.KaelteM.Widget())->lineEdit();
    QTest::keyClicks(f.Q0.Widget(), "25");
    QTest::keyClicks(edit, "R7");
    EXPECT_TRUE(f.Q0.Typed());
    EXPECT_TRUE(f.KaelteM.Typed());
    f.Q0.SetText("25");  // the same text, set by the program
    emit static_cast<QComboBox*>(f.KaelteM.Widget())->activated(1);
    EXPECT_FALSE(f.Q0.Typed());
    EXPECT_FALSE(f.KaelteM.Typed());
    QTest::keyClick(f.Q0.Widget(), Qt::Key_Backspace);
    QTest::keyClicks(edit, "1");
    EXPECT_TRUE(f.Q0.Typed());
    EXPECT_TRUE(f.KaelteM.Typed());
    f.Q0.TypedTaken();
    f.KaelteM.SetText("R290");
    EXPECT_FALSE(f.Q0.Typed());
    EXPECT_FALSE(f.KaelteM.Typed());
    EXPECT_EQ(f.Q0.Text(), "2");
}

// Where the first character of a combo box's text stands, in pixels from the left of its text field
// (negative when the field shows a later part of the text).
int AnfangLinks(const ui::ComboBox& combo) {
    QLineEdit* edit = static_cast<QComboBox*>(combo.Widget())->lineEdit();
    edit->grab();  // the field decides which part of the text it shows when it is drawn
    const int cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    return cursor - edit->fontMetrics().horizontalAdvance(edit->text().left(edit->cursorPosition()));
}

TEST(EventRules, AComboTooNarrowForItsTextShowsTheStartWhetherSetOrPicked) {
    Sample f;
    f.Show();
    f.KaelteM.Move(0, 0, 1200, 315);
    QLineEdit* edit = static_cast<QComboBox*>(f.KaelteM.Widget())->lineEdit();
    f.KaelteM.SetText("ohne Winterregelung");
    EXPECT_GE(AnfangLinks(f.KaelteM), 0);
    f.KaelteM.AddItem("mit Winterregelung über Drehzahl");
    f.KaelteM.AddItem("ohne Winterregelung, Verflüssigungsdruck gleitend");
    EXPECT_GE(AnfangLinks(f.KaelteM), 0);
    QTest::keyClick(edit, Qt::Key_Down);  // the user picks the next entry of the list
    EXPECT_EQ(f.KaelteM.Text(), f.KaelteM.List(f.KaelteM.ListIndex()));
    EXPECT_GE(AnfangLinks(f.KaelteM), 0);

    // What the user types stays where it is typed, even when the list changes meanwhile.
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, " xyz");
    f.KaelteM.AddItem("R744");
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
}

TEST(EventRules, ListOnlyComboRefusesForeignText) {
    Sample f;
    std::unique_ptr<Counts> c(Watch(f.Liste));
    f.Liste.SetSorted(true);
    for (auto* name : {"Propan", "ammoniak", "CO2"}) f.Liste.AddItem(name);
    EXPECT_EQ(f.Liste.List(0), "ammoniak");
    EXPECT_EQ(f.Liste.List(2), "Propan");
    EXPECT_EQ(f.Liste.Text(), "");
    EXPECT_FALSE(f.Liste.SetText("R22"));
    EXPECT_TRUE(f.Liste.SetText("co2"));
    EXPECT_EQ(f.Liste.ListIndex(), 1);
    EXPECT_EQ(c->click, 1);
    f.Liste.RemoveItem(0);
    EXPECT_EQ(f.Liste.ListIndex(), 0);
    EXPECT_EQ(f.Liste.Text(), "CO2");
}

TEST(EventRules, ListBoxListIndexFiresClick) {
    Sample f;
    std::unique_ptr<Counts> c(Watch(f.Dateien));
    f.Dateien.AddItem("a.prj");
    f.Dateien.AddItem("b.prj");
    f.Dateien.SetListIndex(1);
    f.Dateien.SetListIndex(1);
    EXPECT_EQ(c->click, 1);
    EXPECT_EQ(f.Dateien.Text(), "b.prj");
}

TEST(EventRules, CheckBoxValueFiresClick) {
    Sample f;
    std::unique_ptr<Counts> c(Watch(f.ECO_OPT));
    f.ECO_OPT.SetValue(ui::vbChecked);
    f.ECO_OPT.SetValue(ui::vbChecked);
    EXPECT_EQ(c->click, 1);
    f.ECO_OPT.SetValue(ui::vbGrayed);
    EXPECT_EQ(c->click, 2);
    EXPECT_FALSE(f.ECO_OPT.SetValue(3));
    f.Show();
    QTest::mouseClick(f.ECO_OPT.Widget(), Qt::LeftButton);  // a click on a grayed box clears it
    EXPECT_EQ(f.ECO_OPT.Value(), ui::vbUnchecked);
    EXPECT_EQ(c->click, 3);
    f.Unload();
}

TEST(EventRules, OptionButtonsAreGroupedByTheirContainer) {
    Sample f;
    std::unique_ptr<Counts> a(Watch(f.ConstOpt)), b(Watch(f.Gleitopt));
    f.Anders.SetValue(true);
    f.ConstOpt.SetValue(true);
    EXPECT_EQ(a->click, 1);
    f.Gleitopt.SetValue(true);
    EXPECT_EQ(b->click, 1);
    EXPECT_FALSE(f.ConstOpt.Value());
    EXPECT_TRUE(f.Anders.Value());  // another container: untouched
    f.Gleitopt.SetValue(true);
    EXPECT_EQ(b->click, 1);
    f.Show();
    QTest::mouseClick(f.ConstOpt.Widget(), Qt::LeftButton);
    QTest::mouseClick(f.ConstOpt.Widget(), Qt::LeftButton);  // clicking the chosen one keeps it chosen
    EXPECT_TRUE(f.ConstOpt.Value());
    EXPECT_FALSE(f.Gleitopt.Value());
    EXPECT_EQ(a->click, 2);
    f.Unload();
}

TEST(EventRules, KeyPressGetsTheCharacterCodeAndMayReplaceIt) {
    Sample f;
    std::vector<int> seen;
    f.Q0.KeyPress = [&](int& ascii) {
        seen.push_back(ascii);
        if (ascii == ',') ascii = '.';
        if (ascii == 'x') ascii = 0;
    };
    std::vector<std::pair<int, int>> downs;
    f.Q0.KeyDown = [&](int& code, int shift) { downs.emplace_back(code, shift); };
    QTest::keyClicks(f.Q0.Widget(), "1,5x");
    QTest::keyClick(f.Q0.Widget(), Qt::Key_Return);
    QTest::keyClick(f.Q0.Widget(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(f.Q0.Text(), "1.5");
    EXPECT_EQ(seen, (std::vector<int>{'1', ',', '5', 'x', 13}));
    ASSERT_FALSE(downs.empty());
    EXPECT_EQ(downs.back(), std::make_pair(38, 4));
}

TEST(EventRules, KeyDownSetToZeroSwallowsTheKey) {
    Sample f;
    f.Q0.SetText("abc");
    f.Q0.SetSelStart(3);
    f.Q0.KeyDown = [](int& code, int) {
        if (code == 37) code = 0;
    };
    QTest::keyClick(f.Q0.Widget(), Qt::Key_Left);
    EXPECT_EQ(f.Q0.SelStart(), 3);
    f.Q0.SetSelStart(1);
    f.Q0.SetSelLength(1);
    EXPECT_EQ(f.Q0.SelText(), "b");
}

}  // namespace
