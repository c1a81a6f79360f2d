#pragma once
// The annual course: the monthly temperatures of the reference city in the dialog's grid, and the file
// "JG_Temp.dat" that hands the confirmed course to the year simulation.
//
// File: three lines of one quoted item (country, city, profile designation), a line of seven empty items,
// then for each month one line per grid column 1 to 10 (month name, temperature at 15:00 and at 5:00,
// load at 15:00 and at 5:00, five hidden columns): 124 lines.
#include <string>

#include "climate/climate_forms.h"

namespace climate {

// The reference location of every annual course.
inline const std::string kBezugsort = "Eschborn";

// The annual-course file; the year simulation opens it as kJahresgangDateiLesen, which names the same file.
inline const std::string kJahresgangDatei = "JG_Temp.dat";
inline const std::string kJahresgangDateiLesen = "JG_TEMP.DAT";

// Fills grid columns 2 and 3 with the monthly temperatures of the dialog's city in the city climate file of the
// country `land`, in the regional number form.
void JG_Temp_rech(JahresGangModell& form, const std::string& land);

// Puts the reference location into the city box, then writes the file. False when the file could not be
// written; an earlier file is then left whole.
bool JG_Temp_schreib(JahresGangModell& form);

}  // namespace climate
