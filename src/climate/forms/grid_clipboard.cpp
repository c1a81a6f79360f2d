#include "climate/forms/grid_clipboard.h"

#include <string>
#include <string_view>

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
            text += "\r\n";
        }
    }
    ui::Clipboard::SetText(text);
}

void Gitter_einfuegen(ui::FlexGrid& grid) {
    const int x0 = grid.Col();
    const std::string text = ui::Clipboard::GetText();
    std::string_view rest(text);
    for (int y = grid.Row(); !rest.empty() && y < grid.Rows(); ++y) {
        const auto ende = rest.find_first_of("\r\n");
        const std::string_view zeile = rest.substr(0, ende);
        const bool crlf = ende != std::string_view::npos && rest.substr(ende, 2) == "\r\n";
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + (crlf ? 2 : 1));
        int x = x0;
        for (std::size_t anfang = 0; anfang < zeile.size(); ++x) {
            const auto tab = zeile.find('\t', anfang);
            const std::string_view zelle = zeile.substr(anfang, tab == std::string_view::npos ? tab : tab - anfang);
            if (x < grid.Cols()) {
                Gehe_zu(grid, y, x);
                grid.SetText(std::string(zelle));
            }
            if (tab == std::string_view::npos) break;
            anfang = tab + 1;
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
