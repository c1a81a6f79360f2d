#pragma once
// Block operations of the editable grids through the clipboard's plain text. A block of several cells
// is written row by row, every cell's text followed by a TAB and every row by a CR; a single cell is its
// text alone. The block runs from the current cell to the selection's other corner; a corner above or
// left of the current cell gives no rows or no cells. Each routine leaves the current cell on the last
// cell it visited.
#include <cstdint>

namespace ui { class FlexGrid; }

namespace climate {

// Copies the block to the clipboard; art = 1 cuts (also empties the copied cells).
void Gitter_kopieren(ui::FlexGrid& grid, std::int16_t art);

// Writes the clipboard's text from the current cell on: a text ended by a TAB goes into the next cell of
// the row, a CR starts the next row at the first column. Texts after a row's last TAB and the TAB-ended
// texts of a last row without its CR are not written; cells outside the grid are skipped.
void Gitter_einfuegen(ui::FlexGrid& grid);

// Empties the cells of the block; nothing goes to the clipboard.
void Gitter_loeschen(ui::FlexGrid& grid);

}  // namespace climate
