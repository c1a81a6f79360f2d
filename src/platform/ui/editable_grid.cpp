#include "platform/ui/editable_grid.h"

#include <cmath>

#include "platform/ui/grid_clipboard.h"
#include "platform/ui/spread_edit_state.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/textbox.h"

namespace ui {

namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kInsert = 45, kDelete = 46;

// The editor sits 10 twips right of the cell's left edge, 30 twips wider and 40 twips lower than the cell.
constexpr double kIndent = 10;
constexpr double kExtraWidth = 30;
constexpr double kLessHeight = 40;

bool IsArrow(int KeyCode) { return KeyCode >= kLeft && KeyCode <= kDown; }

}  // namespace

EditableGrid::EditableGrid(FlexGrid& grid, TextBox& editor) : grid_(grid), editor_(editor) {
    editor_.SetVisible(false);
    editor_.Change = [this] {
        if (SpreadEdit_Zustand.SpreadEdit_Lock == 0) grid_.SetText(editor_.Text());
    };
    editor_.GotFocus = [this] { SpreadEdit_Zustand.SpreadEdit_Alt = editor_.Text(); };
    editor_.KeyPress = [this](int& KeyAscii) { EditorKeyPress(KeyAscii); };
    editor_.KeyUp = [this](int& KeyCode, int) { EditorKeyUp(KeyCode); };
}

void EditableGrid::Place(std::int16_t c1, std::int16_t r1) {
    const std::string tip = grid_.TextMatrix(r1, 1) + " " + grid_.TextMatrix(0, c1);
    grid_.SetToolTipText(tip);
    editor_.SetToolTipText(tip);
    grid_.SetCol(c1);
    grid_.SetRow(r1);
    double left = grid_.Left() + kIndent + grid_.ColWidth(0);
    for (int i = grid_.LeftCol(); i < c1; ++i) left += grid_.ColWidth(i);
    double top = grid_.Top() + grid_.RowHeight(0);
    for (int j = grid_.TopRow(); j < r1; ++j) top += grid_.RowHeight(j);
    editor_.Move(std::nearbyint(left), std::nearbyint(top), grid_.ColWidth(c1) + kExtraWidth,
                 grid_.RowHeight(r1) - kLessHeight);
    editor_.SetText(grid_.Text());
    // Typing goes on at the end of the cell's text (its length in bytes reaches at least as far).
    editor_.SetSelStart(static_cast<int>(editor_.Text().size()));
    editor_.SetVisible(true);
    editor_.SetFocus();
    SpreadEdit_Zustand.SpreadEdit_Alt = editor_.Text();
}

void EditableGrid::Open(int col, int row) {
    SpreadEdit_Zustand.SpreadEdit_Lock = 1;
    Place(static_cast<std::int16_t>(col), static_cast<std::int16_t>(row));
    SpreadEdit_Zustand.SpreadEdit_Lock = 0;
    grid_.SetCol(col);
    grid_.SetRow(row);
}

void EditableGrid::Hide() { editor_.SetVisible(false); }

void EditableGrid::EditorKeyPress(int& KeyAscii) {
    if (KeyAscii != vbKeyReturn && KeyAscii != vbKeyEscape) return;
    Hide();
    grid_.SetText(KeyAscii == vbKeyEscape ? SpreadEdit_Zustand.SpreadEdit_Alt : editor_.Text());
    grid_.SetFocus();
    // Escape puts the cell back; it does not go on to close the window.
    if (KeyAscii == vbKeyEscape) KeyAscii = 0;
}

void EditableGrid::EditorKeyUp(int KeyCode) {
    if (!IsArrow(KeyCode)) return;
    int col = grid_.Col(), row = grid_.Row();
    if (KeyCode == kDown && row < grid_.Rows() - 1) ++row;
    if (KeyCode == kUp && row > 1) --row;
    if (KeyCode == kRight && col < grid_.Cols() - 1) ++col;
    if (KeyCode == kLeft && col > 1) --col;
    Open(col, row);
}

void EditableGrid::GridKeyUp(int KeyCode, int Shift) {
    if (Shift == vbShiftMask && IsArrow(KeyCode)) {
        SpreadEdit_Zustand.SpreadSel_Flag = 1;
        Hide();
    } else if (KeyCode == kDelete && Shift == 0) {
        ClearGridBlock(grid_);
    } else if (KeyCode == kDelete && Shift == vbShiftMask) {
        CopyGridBlock(grid_, 1);
    } else if (KeyCode == kInsert && Shift == vbShiftMask) {
        PasteIntoGrid(grid_);
    }
}

void EditableGrid::GridKeyPress(int KeyAscii) {
    if (KeyAscii == kCtrlC) CopyGridBlock(grid_, 0);
    if (KeyAscii == kCtrlV) PasteIntoGrid(grid_);
}

void EditableGrid::GridMouseUp(int Button) {
    SpreadEdit_Zustand.SpreadSel_Flag = 0;
    if (Button != vbLeftButton) return;
    if (grid_.ColSel() != grid_.Col() || grid_.RowSel() != grid_.Row()) {
        SpreadEdit_Zustand.SpreadSel_Flag = 1;
        Hide();
    }
}

}  // namespace ui
