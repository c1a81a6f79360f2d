#include "climate/forms/grid_clipboard.h"

#include <string>

#include "platform/ui/flex_grid.h"
#include "platform/ui/screen_clipboard.h"

namespace climate {

namespace {

// Makes a cell the current cell, as the routines reach every cell.
void Gehe_zu(ui::FlexGrid& grid, int row, int col) {
    grid.SetCol(col);
    grid.SetRow(row);
}

}  // namespace

void Gitter_kopieren(ui::FlexGrid& grid, std::int16_t art) {
    ui::Clipboard::Clear();
    const int row = grid.Row(), col = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    std::string text;
    if (row == rowSel && col == colSel) {
        text = grid.Text();
        if (art == 1) grid.SetText("");
    } else {
        for (int r = row; r <= rowSel; ++r) {
            for (int c = col; c <= colSel; ++c) {
                Gehe_zu(grid, r, c);
                text += grid.Text() + '\t';
                if (art == 1) grid.SetText("");
            }
            text += '\r';
        }
    }
    ui::Clipboard::SetText(text);
}

void Gitter_einfuegen(ui::FlexGrid& grid) {
    const int x0 = grid.Col();
    int x = x0, y = grid.Row();
    std::string s = ui::Clipboard::GetText();
    for (;;) {
        const auto tab = s.find('\t');
        const auto cr = s.find('\r');
        if (tab == std::string::npos || cr == std::string::npos) return;
        if (tab < cr) {
            if (x < grid.Cols() && y < grid.Rows()) {
                Gehe_zu(grid, y, x);
                grid.SetText(s.substr(0, tab));
            }
            s.erase(0, tab + 1);
            ++x;
        } else {
            s.erase(0, cr + 1);
            ++y;
            x = x0;
        }
    }
}

void Gitter_loeschen(ui::FlexGrid& grid) {
    const int row = grid.Row(), col = grid.Col(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    for (int c = col; c <= colSel; ++c)
        for (int r = row; r <= rowSel; ++r) {
            Gehe_zu(grid, r, c);
            grid.SetText("");
        }
}

}  // namespace climate
