#include "platform/ui/grid_clipboard.h"

#include <string>
#include <string_view>

#include "platform/ui/flex_grid.h"
#include "platform/ui/screen_clipboard.h"

namespace ui {

namespace {

// Makes a cell the current cell, as the routines reach every cell.
void MakeCurrent(FlexGrid& grid, int row, int col) {
    grid.SetCol(col);
    grid.SetRow(row);
}

}  // namespace

void CopyGridBlock(FlexGrid& grid, std::int16_t art) {
    Clipboard::Clear();
    const int row = grid.Row(), col = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    std::string text;
    if (row == rowSel && col == colSel) {
        text = grid.Text();
        if (art == 1) grid.SetText("");
    } else {
        for (int r = row; r <= rowSel; ++r) {
            for (int c = col; c <= colSel; ++c) {
                MakeCurrent(grid, r, c);
                text += grid.Text() + '\t';
                if (art == 1) grid.SetText("");
            }
            text += "\r\n";
        }
    }
    Clipboard::SetText(text);
}

void PasteIntoGrid(FlexGrid& grid) {
    const int x0 = grid.Col();
    const std::string text = Clipboard::GetText();
    std::string_view rest(text);
    for (int y = grid.Row(); !rest.empty() && y < grid.Rows(); ++y) {
        const auto end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        const bool crlf = end != std::string_view::npos && rest.substr(end, 2) == "\r\n";
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + (crlf ? 2 : 1));
        int x = x0;
        for (std::size_t start = 0; start < line.size(); ++x) {
            const auto tab = line.find('\t', start);
            const std::string_view cell = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
            if (x < grid.Cols()) {
                MakeCurrent(grid, y, x);
                grid.SetText(std::string(cell));
            }
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
    }
}

void ClearGridBlock(FlexGrid& grid) {
    const int row = grid.Row(), col = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    for (int c = col; c <= colSel; ++c)
        for (int r = row; r <= rowSel; ++r) {
            MakeCurrent(grid, r, c);
            grid.SetText("");
        }
}

}  // namespace ui
