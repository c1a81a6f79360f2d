#pragma once
// The cells of a flex grid and what is done with blocks of them: the clipboard text of a block and
// sorting rows. Rows and columns count from 0; fixed rows and columns come first.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/colors_fonts.h"

namespace ui {

enum GridSort : int { flexSortNone = 0, flexSortGenericAscending = 1, flexSortGenericDescending = 2,
                      flexSortNumericAscending = 3, flexSortNumericDescending = 4,
                      flexSortStringNoCaseAscending = 5, flexSortStringNoCaseDescending = 6,
                      flexSortStringAscending = 7, flexSortStringDescending = 8 };

struct GridCell {
    std::string text;
    std::optional<Color> back;
};

// A block of cells given by two corners in any order.
struct GridBlock {
    int row1, col1, row2, col2;
    int Top() const { return std::min(row1, row2); }
    int Bottom() const { return std::max(row1, row2); }
    int LeftCol() const { return std::min(col1, col2); }
    int RightCol() const { return std::max(col1, col2); }
};

class GridModel {
public:
    int Rows() const { return static_cast<int>(cells_.size()); }
    int Cols() const { return cols_; }
    // Keeps the cells that still fit; new cells are empty.
    void Resize(int rows, int cols);
    bool Has(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < cols_; }
    GridCell& At(int row, int col) { return cells_[row][col]; }
    const GridCell& At(int row, int col) const { return cells_[row][col]; }

    // The block's texts: a TAB between the cells of a row, a CR between rows.
    std::string Clip(const GridBlock& block) const;
    // Fills the block from such a text; cells the text does not reach keep their texts.
    void SetClip(const GridBlock& block, const std::string& text);
    // Sorts the block's rows by the texts of its columns, left key first; equal rows keep their order.
    void Sort(const GridBlock& block, int how);

private:
    std::vector<std::vector<GridCell>> cells_;
    int cols_ = 0;
};

}  // namespace ui
