// The editable grid on a grid laid out as the annual-course grid: the editor's place, typing with Enter,
// Esc and the arrow keys, and the block operations through the clipboard and the grid's keys.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/runtime/state_reset.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_clipboard.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen_clipboard.h"
#include "platform/ui/spread_edit_state.h"
#include "platform/ui/textbox.h"

namespace ui {

namespace {

struct GridForm : Form {
    GridForm() : Form("GridForm") {
        Move(0, 0, 12000, 8000);
        Spread1.Move(120, 3510, 10905, 3495);
        Spread1.SetRows(13);
        Spread1.SetCols(11);
        const double widths[] = {450, 1600, 2200, 2200, 2200, 2200, 0, 0, 0, 0, 0};
        for (int c = 0; c < 11; ++c) Spread1.SetColWidth(c, widths[c]);
        Spread1.SetRowHeight(0, 480);
        for (int r = 0; r < 13; ++r)
            for (int c = 0; c < 11; ++c) Spread1.SetTextMatrix(r, c, std::to_string(r) + std::to_string(c));
    }
    FlexGrid Spread1{*this, "Spread1"};
    TextBox Spread1Text{*this, "Spread1Text"};
};

struct EditableGridTest : ::testing::Test {
    EditableGridTest() {
        rt::ResetProgramState();
        form.Show();
    }
    ~EditableGridTest() override { form.Unload(); }

    void Select(int row, int col, int rowSel, int colSel) {
        form.Spread1.SetRow(row);
        form.Spread1.SetCol(col);
        form.Spread1.SetRowSel(rowSel);
        form.Spread1.SetColSel(colSel);
    }
    std::string Cell(int row, int col) const { return form.Spread1.TextMatrix(row, col); }
    QWidget* editor() const { return form.Spread1Text.Widget(); }
    QWidget* grid() const { return form.Spread1.Widget(); }

    GridForm form;
    EditableGrid editable{form.Spread1, form.Spread1Text};
};

TEST_F(EditableGridTest, EditorCoversTheCellAndNamesRowAndColumn) {
    form.Spread1.SetTextMatrix(2, 1, "Februar");
    form.Spread1.SetTextMatrix(0, 3, "Temperatur (5:00)");
    editable.Open(3, 2);
    EXPECT_TRUE(form.Spread1Text.Visible());
    EXPECT_EQ(form.Spread1Text.Left(), 120 + 4260);
    EXPECT_EQ(form.Spread1Text.Width(), 2230);
    EXPECT_EQ(form.Spread1Text.Top(), 3510 + 480 + 240);
    EXPECT_EQ(form.Spread1Text.Height(), 200);
    EXPECT_EQ(form.Spread1Text.Text(), "23");
    EXPECT_EQ(form.Spread1Text.ToolTipText(), "Februar Temperatur (5:00)");
    EXPECT_EQ(form.Spread1.ToolTipText(), "Februar Temperatur (5:00)");
    EXPECT_EQ(SpreadEdit_Zustand.SpreadEdit_Alt, "23");
    EXPECT_EQ(SpreadEdit_Zustand.SpreadEdit_Lock, 0);
    EXPECT_EQ(Cell(2, 3), "23");  // loading the editor writes nothing back

    // Scrolled to the left: the columns before LeftCol count for nothing.
    form.Spread1.SetWidth(3000);
    form.Spread1.SetLeftCol(4);
    ASSERT_EQ(form.Spread1.LeftCol(), 4);
    editable.Open(5, 1);
    EXPECT_EQ(form.Spread1Text.Left(), 120 + 10 + 450 + 2200);
}

TEST_F(EditableGridTest, TypingGoesStraightIntoTheCellEscRestoresEnterKeeps) {
    form.Spread1.SetTextMatrix(4, 2, "7");
    for (const bool esc : {true, false}) {
        editable.Open(2, 4);
        QTest::keyClick(editor(), Qt::Key_Backspace);
        QTest::keyClicks(editor(), "12");
        EXPECT_EQ(Cell(4, 2), "12");
        QTest::keyClick(editor(), esc ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_FALSE(form.Spread1Text.Visible());
        EXPECT_EQ(Cell(4, 2), esc ? "7" : "12");
        EXPECT_EQ(form.Spread1.Row(), 4);
        EXPECT_EQ(form.Spread1.Col(), 2);
    }
}

TEST_F(EditableGridTest, ArrowKeysStepTheEditorAndEscRestoresOnlyTheNewCell) {
    editable.Open(2, 1);
    QTest::keyClicks(editor(), "a");
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(form.Spread1.Row(), 2);
    EXPECT_EQ(form.Spread1Text.Text(), "22");
    QTest::keyClicks(editor(), "b");
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(Cell(1, 2), "12a");
    EXPECT_EQ(Cell(2, 2), "22");

    // At the edges the editor stays on its cell; column 0 and row 0 are never reached.
    struct Edge { int col, row; Qt::Key key; };
    for (const Edge e : {Edge{1, 5, Qt::Key_Left}, Edge{3, 1, Qt::Key_Up}, Edge{3, 12, Qt::Key_Down},
                         Edge{10, 3, Qt::Key_Right}}) {
        editable.Open(e.col, e.row);
        QTest::keyClick(editor(), e.key);
        EXPECT_EQ(form.Spread1.Col(), e.col);
        EXPECT_EQ(form.Spread1.Row(), e.row);
        EXPECT_TRUE(form.Spread1Text.Visible());
    }
    // Hidden columns are not skipped: Right from column 5 goes to 6, whose editor is 30 twips wide.
    editable.Open(5, 3);
    QTest::keyClick(editor(), Qt::Key_Right);
    EXPECT_EQ(form.Spread1.Col(), 6);
    EXPECT_EQ(form.Spread1Text.Width(), 30);
}

TEST_F(EditableGridTest, CopyAndCutWriteTabAfterEveryCellAndCrLfAfterEveryRow) {
    Select(1, 1, 2, 2);
    CopyGridBlock(form.Spread1, 0);
    EXPECT_EQ(Clipboard::GetText(), "11\t12\t\r\n21\t22\t\r\n");
    EXPECT_EQ(Cell(1, 1), "11");
    EXPECT_EQ(form.Spread1.Row(), 2);  // left on the last cell visited
    EXPECT_EQ(form.Spread1.Col(), 2);

    Select(1, 1, 2, 2);
    CopyGridBlock(form.Spread1, 1);
    EXPECT_EQ(Clipboard::GetText(), "11\t12\t\r\n21\t22\t\r\n");
    for (int r : {1, 2})
        for (int c : {1, 2}) EXPECT_EQ(Cell(r, c), "");
    EXPECT_EQ(Cell(1, 3), "13");

    // A single cell is its text alone, and pastes into another cell.
    Select(5, 3, 5, 3);
    CopyGridBlock(form.Spread1, 0);
    EXPECT_EQ(Clipboard::GetText(), "53");
    Select(6, 3, 6, 3);
    PasteIntoGrid(form.Spread1);
    EXPECT_EQ(Cell(6, 3), "53");

    // From bottom right to top left: nothing copied, nothing deleted; leftwards only: one line end per row.
    Select(4, 4, 3, 3);
    CopyGridBlock(form.Spread1, 0);
    EXPECT_EQ(Clipboard::GetText(), "");
    Select(4, 4, 3, 3);
    ClearGridBlock(form.Spread1);
    EXPECT_EQ(Cell(3, 3), "33");
    EXPECT_EQ(Cell(4, 4), "44");
    Select(3, 4, 4, 3);
    CopyGridBlock(form.Spread1, 0);
    EXPECT_EQ(Clipboard::GetText(), "\r\n\r\n");
}

TEST_F(EditableGridTest, PasteTakesRowsAsThisAndOtherProgramsWriteThem) {
    struct Case {
        const char* text;
        int row, col;
        std::vector<std::tuple<int, int, std::string>> expected;  // row, col, text
    };
    const Case cases[] = {
        // As this program copies: a TAB after every cell, CR LF after every row; and as it copied before, CR.
        {"1\t2\t\r\n3\t4\t\r\n", 5, 2, {{5, 2, "1"}, {5, 3, "2"}, {6, 2, "3"}, {6, 3, "4"}, {5, 4, "54"}, {7, 2, "72"}}},
        {"1\t2\t\r3\t4\t\r", 5, 2, {{5, 2, "1"}, {5, 3, "2"}, {6, 2, "3"}, {6, 3, "4"}, {5, 4, "54"}, {7, 2, "72"}}},
        // As other programs write rows: no TAB after the last cell, CR LF or LF line ends, the last one missing.
        {"1\t2\r\n3\t4\r\n", 5, 2, {{5, 2, "1"}, {5, 3, "2"}, {6, 2, "3"}, {6, 3, "4"}, {5, 4, "54"}, {7, 2, "72"}}},
        {"1\t2\n3\t4", 5, 2, {{5, 2, "1"}, {5, 3, "2"}, {6, 2, "3"}, {6, 3, "4"}, {7, 2, "72"}}},
        {"one value", 5, 2, {{5, 2, "one value"}, {5, 3, "53"}, {6, 2, "62"}}},
        // An empty line skips a row; an empty cell between TABs is emptied.
        {"\r\n1\t\r\n", 5, 2, {{5, 2, "52"}, {6, 2, "1"}, {6, 3, "63"}}},
        {"1\t\t3", 5, 2, {{5, 2, "1"}, {5, 3, ""}, {5, 4, "3"}}},
        // A block larger than the grid writes the part inside it.
        {"a\tb\tc\r\nd\te\tf\r\ng\th\ti\r\n", 11, 9, {{11, 9, "a"}, {11, 10, "b"}, {12, 9, "d"}, {12, 10, "e"}}},
    };
    for (const Case& c : cases) {
        for (int r = 0; r < 13; ++r)
            for (int k = 0; k < 11; ++k) form.Spread1.SetTextMatrix(r, k, std::to_string(r) + std::to_string(k));
        Clipboard::SetText(c.text);
        Select(c.row, c.col, c.row, c.col);
        PasteIntoGrid(form.Spread1);
        for (const auto& [r, k, text] : c.expected) EXPECT_EQ(Cell(r, k), text) << c.text << " at " << r << "," << k;
    }
}

TEST_F(EditableGridTest, ClipboardRoundTripMovesABlock) {
    Select(1, 2, 3, 3);
    CopyGridBlock(form.Spread1, 1);
    Select(8, 4, 8, 4);
    PasteIntoGrid(form.Spread1);
    const std::string moved[3][2] = {{"12", "13"}, {"22", "23"}, {"32", "33"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(Cell(8 + r, 4 + c), moved[r][c]);
            EXPECT_EQ(Cell(1 + r, 2 + c), "");
        }
    EXPECT_EQ(form.Spread1.Row(), 10);  // left on the last cell written
    EXPECT_EQ(form.Spread1.Col(), 5);
}

TEST_F(EditableGridTest, GridKeysDeleteCutPasteAndCopy) {
    form.Spread1.KeyUp = [this](int& code, int shift) { editable.GridKeyUp(code, shift); };
    form.Spread1.KeyPress = [this](int& ascii) { editable.GridKeyPress(ascii); };

    // Ctrl+Delete and Ctrl+Shift+Delete do nothing; Delete empties the selection.
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        Select(1, 1, 2, 2);
        QTest::keyClick(grid(), Qt::Key_Delete, mods);
        EXPECT_EQ(Cell(1, 1), "11");
    }
    Select(1, 1, 1, 2);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(1, 2), "");

    // Ctrl+C copies, Shift+Delete cuts, Ctrl+V and Shift+Insert paste; a capital V is a letter like any other.
    Select(3, 3, 3, 4);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard::GetText(), "33\t34\t\r\n");
    Select(5, 1, 5, 1);
    QTest::keyClick(grid(), 'V');
    EXPECT_EQ(Cell(5, 1), "51");
    EXPECT_EQ(Cell(5, 2), "52");
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(5, 1), "33");
    EXPECT_EQ(Cell(5, 2), "34");
    Select(2, 3, 2, 3);
    QTest::keyClick(grid(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Cell(2, 3), "");
    EXPECT_EQ(Clipboard::GetText(), "23");
    Clipboard::SetText("x\t\r");
    Select(7, 7, 7, 7);
    QTest::keyClick(grid(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Cell(7, 7), "x");
    // Ctrl+X is not bound.
    Select(9, 1, 9, 1);
    QTest::keyClick(grid(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Cell(9, 1), "91");

    // Shift with an arrow spreads the selection: the editor hides and the next Click opens nothing.
    editable.Open(2, 2);
    QTest::keyClick(grid(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_FALSE(form.Spread1Text.Visible());
    EXPECT_EQ(SpreadEdit_Zustand.SpreadSel_Flag, 1);
    editable.GridMouseUp(vbLeftButton);
    EXPECT_EQ(SpreadEdit_Zustand.SpreadSel_Flag, 1);  // still a block of two cells
    Select(2, 2, 2, 2);
    editable.GridMouseUp(vbLeftButton);
    EXPECT_EQ(SpreadEdit_Zustand.SpreadSel_Flag, 0);
}

}  // namespace

}  // namespace ui
