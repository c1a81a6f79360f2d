#pragma once
// The country list "COUNTRY.DAT" (138 names) and the city climate file of klima.Country_Name
// (50 records of ten items), read into and written from the climate editor's grids.
// A missing file reads as empty; a file that cannot be written stays as it was and is reported.
#include <string>
#include <vector>

#include "climate/climate_forms.h"

namespace climate {

// Rows 1 to 138 of the country grid: column 0 the row number, column 1 the name. The current cell
// is then row 138, column 1.
void Laender_lesen(KlimaEditorModell& form);
void Laender_schreib(const KlimaEditorModell& form);

// The records up to the first one whose name and summer values are blank, sorted by name, followed by
// 50 empty rows; column 0 numbers the rows. The records behind that blank one go to form.Verborgen. Pads
// klima.Country_Name as the file name requires.
void Staedte_lesen(KlimaEditorModell& form);
// The city grid's rows down to its last one that is not blank, exactly as they stand; then, when the form
// keeps records behind a blank one, a blank record and those records; blank records up to 50. What lies
// beyond the 50 records of the file is not written (see Staedte_ueberzaehlig).
void Staedte_schreib(const KlimaEditorModell& form);
// The names (or, for a nameless row, "#" and the row number) of the grid's rows and kept records that
// Staedte_schreib would leave out for want of room.
std::vector<std::string> Staedte_ueberzaehlig(const KlimaEditorModell& form);

}  // namespace climate
