/*
 * A text box lies over a FlexGrid's current cell and writes each change into the grid. The shared
 * SpreadEdit_Zustand links the steps. SpreadEdit_Lock stops that write-through while Platzieren
 * loads the editor. SpreadEdit_Alt keeps the cell's text for Esc. SpreadSel_Flag is set when a
 * selection spans more than one cell. Oeffnen wraps Platzieren in the lock, and the arrow keys
 * reopen the editor on the neighbouring cell.
 */
#include "climate/forms/editable_grid.h"

#include <cmath>

#include "climate/forms/grid_clipboard.h"
#include "climate/forms/spread_edit_state.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/textbox.h"

namespace climate {

namespace {

// Ctrl+C and Ctrl+V arrive as the control characters 3 and 22.
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kLinks = 37, kOben = 38, kRechts = 39, kUnten = 40;
// Key codes of Insert and Delete.
constexpr int kEinfg = 45, kEntf = 46;

// The editor sits 10 twips right of the cell's left edge, 30 twips wider and 40 twips lower than the cell.
constexpr double kEinzugLinks = 10;
constexpr double kMehrBreite = 30;
constexpr double kWenigerHoehe = 40;

// Codes 37 to 40 cover the four arrow keys.
bool Pfeil(int KeyCode) { return KeyCode >= kLinks && KeyCode <= kUnten; }

}  // namespace

EditierbaresGitter::EditierbaresGitter(ui::FlexGrid& grid, ui::TextBox& editor) : grid_(grid), editor_(editor) {
    editor_.SetVisible(false);
    editor_.Change = [this] {
        // While the lock is set, loading the editor's text does not write back into the cell.
        if (SpreadEdit_Zustand.SpreadEdit_Lock == 0) grid_.SetText(editor_.Text());
    };
    editor_.GotFocus = [this] { SpreadEdit_Zustand.SpreadEdit_Alt = editor_.Text(); };
    editor_.KeyPress = [this](int& KeyAscii) { Editor_KeyPress(KeyAscii); };
    editor_.KeyUp = [this](int& KeyCode, int) { Editor_KeyUp(KeyCode); };
}

void EditierbaresGitter::Platzieren(std::int16_t c1, std::int16_t r1) {
    const std::string tipp = grid_.TextMatrix(r1, 1) + " " + grid_.TextMatrix(0, c1);
    grid_.SetToolTipText(tipp);
    editor_.SetToolTipText(tipp);
    grid_.SetCol(c1);
    grid_.SetRow(r1);
    // Adds the widths of the scrolled-in columns before c1. For example, with grid Left 0, column
    // 0 at 450, LeftCol 2, c1 4 and widths of 2000, left is 10 + 450 + 2000 + 2000 = 4460. If c1
    // lies left of LeftCol, the loop adds nothing.
    double left = grid_.Left() + kEinzugLinks + grid_.ColWidth(0);
    for (int i = grid_.LeftCol(); i < c1; ++i) left += grid_.ColWidth(i);
    // The same sum for rows, starting below head row 0.
    double top = grid_.Top() + grid_.RowHeight(0);
    for (int j = grid_.TopRow(); j < r1; ++j) top += grid_.RowHeight(j);
    editor_.Move(std::nearbyint(left), std::nearbyint(top), grid_.ColWidth(c1) + kMehrBreite,
                 grid_.RowHeight(r1) - kWenigerHoehe);
    editor_.SetText(grid_.Text());
    // Typing goes on at the end of the cell's text (its length in bytes reaches at least as far).
    editor_.SetSelStart(static_cast<int>(editor_.Text().size()));
    editor_.SetVisible(true);
    editor_.SetFocus();
    SpreadEdit_Zustand.SpreadEdit_Alt = editor_.Text();
}

void EditierbaresGitter::Oeffnen(int col, int row) {
    // Without the lock, SetText inside Platzieren would fire Change and write the text back into
    // the grid.
    SpreadEdit_Zustand.SpreadEdit_Lock = 1;
    Platzieren(static_cast<std::int16_t>(col), static_cast<std::int16_t>(row));
    SpreadEdit_Zustand.SpreadEdit_Lock = 0;
    grid_.SetCol(col);
    grid_.SetRow(row);
}

void EditierbaresGitter::Verbergen() { editor_.SetVisible(false); }

void EditierbaresGitter::Editor_KeyPress(int KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn && KeyAscii != ui::vbKeyEscape) return;
    Verbergen();
    // Esc puts back the text the cell had when the editor was opened.
    grid_.SetText(KeyAscii == ui::vbKeyEscape ? SpreadEdit_Zustand.SpreadEdit_Alt : editor_.Text());
    grid_.SetFocus();
}

void EditierbaresGitter::Editor_KeyUp(int KeyCode) {
    if (!Pfeil(KeyCode)) return;
    int col = grid_.Col(), row = grid_.Row();
    // Moves stop at row 1 and column 1, so they never reach the heads, and at the last row and
    // column. At an edge the editor reopens on the same cell.
    if (KeyCode == kUnten && row < grid_.Rows() - 1) ++row;
    if (KeyCode == kOben && row > 1) --row;
    if (KeyCode == kRechts && col < grid_.Cols() - 1) ++col;
    if (KeyCode == kLinks && col > 1) --col;
    Oeffnen(col, row);
}

void EditierbaresGitter::Gitter_KeyUp(int KeyCode, int Shift) {
    // Shift with an arrow means the selection is growing, so the editor hides and the flag is set.
    if (Shift == ui::vbShiftMask && Pfeil(KeyCode)) {
        SpreadEdit_Zustand.SpreadSel_Flag = 1;
        Verbergen();
    } else if (KeyCode == kEntf && Shift == 0) {
        Gitter_loeschen(grid_);
    } else if (KeyCode == kEntf && Shift == ui::vbShiftMask) {
        Gitter_kopieren(grid_, 1);
    } else if (KeyCode == kEinfg && Shift == ui::vbShiftMask) {
        Gitter_einfuegen(grid_);
    }
}

void EditierbaresGitter::Gitter_KeyPress(int KeyAscii) {
    if (KeyAscii == kCtrlC) Gitter_kopieren(grid_, 0);
    if (KeyAscii == kCtrlV) Gitter_einfuegen(grid_);
}

void EditierbaresGitter::Gitter_MouseUp(int Button) {
    // The flag is cleared for every button, and set again only when a left click leaves a
    // multi-cell selection.
    SpreadEdit_Zustand.SpreadSel_Flag = 0;
    if (Button != ui::vbLeftButton) return;
    if (grid_.ColSel() != grid_.Col() || grid_.RowSel() != grid_.Row()) {
        SpreadEdit_Zustand.SpreadSel_Flag = 1;
        Verbergen();
    }
}

}  // namespace climate
