#pragma once
// A grid of text cells as a dialog or editor shows it: row 0 the heads, column 0 the row numbers.
// The forms bind their grids to it; the routines of this folder read and fill it.
#include <string>
#include <vector>

namespace climate {

class CellTable {
public:
    CellTable(int rows, int cols);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // Changing the size keeps the cells that remain; new cells are empty.
    void SetRows(int rows);
    void SetCols(int cols);

    // A cell outside the grid throws std::out_of_range.
    const std::string& TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string text);

    // Sorts rows first to last ascending by the text of one column; equal keys keep their order.
    // Two texts that both read as numbers compare as numbers, all others as text without regard to case.
    void SortRows(int first, int last, int col);

    // The current cell.
    int Row = 0;
    int Col = 0;

private:
    std::string& Cell(int row, int col);
    int rows_;
    int cols_;
    std::vector<std::vector<std::string>> cells_;
};

}  // namespace climate
