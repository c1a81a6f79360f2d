#pragma once
// A flex grid: a table of texts with fixed head rows and columns, a current cell (Row, Col) and a
// selection to its other corner (RowSel, ColSel), column widths and row heights in twips (width 0 hides
// a column), scrolling by whole rows and columns (TopRow, LeftCol), cell colours, Sort and Clip.
// Moves of the current cell made by code raise no events; the user's moves raise LeaveCell, EnterCell,
// RowColChange and SelChange; every change of TopRow or LeftCol raises Scroll.
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/grid_model.h"

namespace ui {

namespace detail { class GridView; }

enum GridAlignment : int { flexAlignLeftCenter = 1, flexAlignCenterCenter = 4, flexAlignRightCenter = 7,
                           flexAlignGeneral = 9 };

class FlexGrid : public Control {
public:
    FlexGrid(Container& parent, std::string name);

    int Rows() const { return model_.Rows(); }
    void SetRows(int rows);
    int Cols() const { return model_.Cols(); }
    void SetCols(int cols);
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);

    std::string TextMatrix(int row, int col) const;
    bool SetTextMatrix(int row, int col, const std::string& text);
    // The current cell's text.
    std::string Text() const { return TextMatrix(row_, col_); }
    void SetText(const std::string& text) { SetTextMatrix(row_, col_, text); }

    int Row() const { return row_; }
    int Col() const { return col_; }
    // Setting Row or Col also makes the selection the current cell alone. Out of range: refused.
    bool SetRow(int row);
    bool SetCol(int col);
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    bool SetRowSel(int row);
    bool SetColSel(int col);

    double ColWidth(int col) const;
    void SetColWidth(int col, double twips);
    // The width the column needs to show the text of each of its cells whole on one line, in twips.
    double ColTextWidth(int col) const;
    double RowHeight(int row) const;
    void SetRowHeight(int row, double twips);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);

    // Colours of the current cell.
    Color CellBackColor() const;
    void SetCellBackColor(Color color);

    void Sort(int how);
    std::string Clip() const;
    void SetClip(const std::string& text);
    // A cell's text too long for its width goes on on further lines (as far as the row's height shows them).
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);

    Event<> EnterCell, LeaveCell, RowColChange, SelChange, Scroll;

private:
    friend class detail::GridView;
    detail::GridView* view() const;
    GridBlock Selection() const { return {row_, col_, rowSel_, colSel_}; }
    // The last first row (column) that still fills a viewport of this height (width).
    int MaxTopRow(int height) const;
    int MaxLeftCol(int width) const;
    // The user moved the current cell (extend: only the selection's other corner moved).
    void UserMove(int row, int col, bool extend);
    void Changed();

    GridModel model_;
    std::vector<double> colWidths_, rowHeights_;
    std::vector<int> colAlign_;
    int fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    int topRow_ = 1, leftCol_ = 1;
    bool wordWrap_ = false;
};

}  // namespace ui
