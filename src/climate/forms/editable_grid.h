#pragma once
// A grid made editable: a single-line text box laid over the current cell writes every keystroke into
// that cell, Enter hides it, Esc hides it and writes back the text the cell had, and the arrow keys step
// it to the neighbouring cell. The block operations of the grid's keys go through the clipboard.
// The forms wire the grid's events they handle to the methods here.
#include <cstdint>

namespace ui {
class FlexGrid;
class TextBox;
}  // namespace ui

namespace climate {

class EditierbaresGitter {
public:
    // Wires the editor's Change, GotFocus, KeyPress and KeyUp; the editor starts hidden.
    EditierbaresGitter(ui::FlexGrid& grid, ui::TextBox& editor);
    EditierbaresGitter(const EditierbaresGitter&) = delete;
    EditierbaresGitter& operator=(const EditierbaresGitter&) = delete;

    // Lays the editor over cell (c1, r1) without scrolling the grid, loads it with the cell's text, shows
    // it with the focus and keeps that text for Esc. The tool tip of grid and editor becomes the row's
    // label (column 1), a blank and the column's head.
    void Platzieren(std::int16_t c1, std::int16_t r1);
    // Opens the editor on a cell: placed under the lock, then the cell made current again.
    void Oeffnen(int col, int row);
    void Verbergen();

    // Keys released on the grid: Shift with an arrow spreads the selection (the editor hides), Delete
    // empties the selection, Shift+Delete cuts it, Shift+Insert pastes. Other modifiers do nothing.
    void Gitter_KeyUp(int KeyCode, int Shift);
    // Characters typed on the grid: Ctrl+C copies, Ctrl+V pastes; a letter, a capital V too, is only a letter.
    void Gitter_KeyPress(int KeyAscii);
    // A mouse button released on the grid; after the left button a selection of several cells keeps
    // the following Click from opening the editor.
    void Gitter_MouseUp(int Button);

private:
    void Editor_KeyPress(int KeyAscii);
    void Editor_KeyUp(int KeyCode);

    ui::FlexGrid& grid_;
    ui::TextBox& editor_;
};

}  // namespace climate
