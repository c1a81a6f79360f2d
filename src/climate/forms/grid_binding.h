#pragma once
// The climate routines read and fill grids as text tables; the windows show them in flex grids.
// These copy every cell, the size and the current cell from one to the other.

namespace ui { class FlexGrid; }

namespace climate {

class CellTable;

void Tabelle_aus_Gitter(const ui::FlexGrid& gitter, CellTable& tabelle);
void Gitter_aus_Tabelle(const CellTable& tabelle, ui::FlexGrid& gitter);

}  // namespace climate
