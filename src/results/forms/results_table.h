#pragma once
// The table of the hourly year results: 500 numbered rows of 15 columns, a block of 30 rows a month.
// Each block: a head row over the month's course values, the month row, three head rows over the hour
// columns, the 24 hour rows, an empty row. Values show the file's texts with the decimal separator that
// the settings choose.
#include <vector>

#include "results/hourly_result_file.h"

namespace ui { class FlexGrid; }

namespace results {

inline constexpr int kTabellenZeilen = 501;
inline constexpr int kTabellenSpalten = 16;
inline constexpr int kZeilenJeMonat = 30;

// Size, fixed head row and column, row numbers 1 to 500 in column 0 and the column widths.
void Tabelle_einrichten(ui::FlexGrid& grid);

// Writes the twelve month blocks and widens a column to its widest text; the last cell written (row 359,
// column 15) becomes the current cell. The efficiency of an hour marked in `ueber_Carnot` (the file's hours in
// order) stands on a coloured cell: the method's factors rate it at or above the ideal cycle.
void Tabelle_fuellen(ui::FlexGrid& grid, const Erg_Datei& datei, const std::vector<bool>& ueber_Carnot = {});

}  // namespace results
