#pragma once
// Load profiles: the loads at 15:00 and 5:00 of each month in % of the refrigerating capacity, and a
// designation. Each application range has a file of its own ("Profil1.prf" ...); a missing or empty file
// is first filled with a built-in default profile.
//
// File: 25 quoted items one a line: the twelve 15:00 loads, the twelve 5:00 loads, the designation.
#include <string>

#include "climate/climate_forms.h"

namespace climate {

// Loads the profile named by the dialog's application range into grid columns 4 and 5 and the
// designation, creating its file with the defaults first when it is missing or empty. A text that names
// no profile empties those cells. Column 0 gets the month numbers.
void Profil_laden(JahresGangModell& form);

// Reads a profile file into grid columns 4 and 5 and the designation; a missing item gives an empty text.
void Profil_lesen(JahresGangModell& form, const std::string& fileName);

// Writes the default profile of a type (1 to 7, 20 or 21): 24 loads, each a whole number with a blank in
// front (" 50"), and no designation.
void Profil_Default(int Profil_Typ, const std::string& fileName);

// Saves grid columns 4 and 5 and the designation under the profile the text names. The two profiles that
// come only from the application range of the plant (Profil20_Txt, Profil21_Txt) are never written. A
// file that cannot be written stays as it was and is reported.
void Profil_schreib(const JahresGangModell& form, const std::string& profileText);

}  // namespace climate
