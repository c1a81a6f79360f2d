#include "climate/forms/grid_binding.h"

#include "climate/cell_table.h"
#include "platform/ui/flex_grid.h"

namespace climate {

void Tabelle_aus_Gitter(const ui::FlexGrid& gitter, CellTable& tabelle) {
    tabelle.SetRows(gitter.Rows());
    tabelle.SetCols(gitter.Cols());
    for (int r = 0; r < gitter.Rows(); ++r)
        for (int c = 0; c < gitter.Cols(); ++c) tabelle.SetTextMatrix(r, c, gitter.TextMatrix(r, c));
    tabelle.Row = gitter.Row();
    tabelle.Col = gitter.Col();
}

void Gitter_aus_Tabelle(const CellTable& tabelle, ui::FlexGrid& gitter) {
    gitter.SetRows(tabelle.Rows());
    gitter.SetCols(tabelle.Cols());
    for (int r = 0; r < tabelle.Rows(); ++r)
        for (int c = 0; c < tabelle.Cols(); ++c) gitter.SetTextMatrix(r, c, tabelle.TextMatrix(r, c));
    gitter.SetRow(tabelle.Row);
    gitter.SetCol(tabelle.Col);
}

}  // namespace climate
