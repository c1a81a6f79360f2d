#pragma once
// The country list "COUNTRY.DAT" (138 names) and the city climate file of klima.Country_Name
// (50 records of ten items), read into and written from the climate editor's grids.
// A missing file reads as empty; a file that cannot be written stays as it was and is reported.
#include "climate/climate_forms.h"

namespace climate {

// Rows 1 to 138 of the country grid: column 0 the row number, column 1 the name. The current cell
// is then row 138, column 1.
void Laender_lesen(KlimaEditorModell& form);
void Laender_schreib(const KlimaEditorModell& form);

// The records up to the first one whose name and summer values are blank, sorted by name, followed by
// 50 empty rows; column 0 numbers the rows. Pads klima.Country_Name as the file name requires.
void Staedte_lesen(KlimaEditorModell& form);
// The first 50 rows of the city grid, ten items each, exactly as they stand.
void Staedte_schreib(const KlimaEditorModell& form);

}  // namespace climate
