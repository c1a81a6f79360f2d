#pragma once
// Block operations of the editable grids through the clipboard's plain text. A block of several cells
// is written row by row, every cell's text followed by a TAB and every row by CR LF; a single cell is its
// text alone. The block runs from the current cell to the selection's other corner; a corner above or
// left of the current cell gives no rows or no cells. Each routine leaves the current cell on the last
// cell it visited.
#include <cstdint>

namespace ui {

class FlexGrid;

// Copies the block to the clipboard; art = 1 cuts (also empties the copied cells).
void CopyGridBlock(FlexGrid& grid, std::int16_t art);

// Writes the clipboard's text from the current cell on, as other programs copy tables too: rows end with
// CR LF, LF or CR (a line break at the very end ends the last row), cells are parted by TABs, and a TAB
// at a row's end ends its last cell; an empty line skips a grid row. Cells outside the grid are skipped.
void PasteIntoGrid(FlexGrid& grid);

// Empties the cells of the block; nothing goes to the clipboard.
void ClearGridBlock(FlexGrid& grid);

}  // namespace ui
