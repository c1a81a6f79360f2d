#pragma once
// A grid made editable: a single-line text box laid over the current cell writes every keystroke into
// that cell, Enter hides it, Esc hides it and writes back the text the cell had, and the arrow keys step
// it to the neighbouring cell. The block operations of the grid's keys go through the clipboard.
// The forms wire the grid's events they handle to the methods here.
#include <cstdint>

namespace ui {

class FlexGrid;
class TextBox;

class EditableGrid {
public:
    // Wires the editor's Change, GotFocus, KeyPress and KeyUp; the editor starts hidden.
    EditableGrid(FlexGrid& grid, TextBox& editor);
    EditableGrid(const EditableGrid&) = delete;
    EditableGrid& operator=(const EditableGrid&) = delete;

    // Lays the editor over cell (c1, r1) without scrolling the grid, loads it with the cell's text, shows
    // it with the focus and keeps that text for Esc. The tool tip of grid and editor becomes the row's
    // label (column 1), a blank and the column's head.
    void Place(std::int16_t c1, std::int16_t r1);
    // Opens the editor on a cell: placed under the lock, then the cell made current again.
    void Open(int col, int row);
    void Hide();

    // Keys released on the grid: Shift with an arrow spreads the selection (the editor hides), Delete
    // empties the selection, Shift+Delete cuts it, Shift+Insert pastes. Other modifiers do nothing.
    void GridKeyUp(int KeyCode, int Shift);
    // Characters typed on the grid: Ctrl+C copies, Ctrl+V pastes; a letter, a capital V too, is only a letter.
    void GridKeyPress(int KeyAscii);
    // A mouse button released on the grid; after the left button a selection of several cells keeps
    // the following Click from opening the editor.
    void GridMouseUp(int Button);

private:
    // Enter or Escape in the editor; an Escape is taken (set to 0), so that it closes no window.
    void EditorKeyPress(int& KeyAscii);
    void EditorKeyUp(int KeyCode);

    FlexGrid& grid_;
    TextBox& editor_;
};

}  // namespace ui
