#pragma once
// What the routines of this folder see of the annual-course dialog and of the city climate editor:
// their grids as text tables and the texts of their boxes. The forms bind their controls to these.
#include <string>
#include <vector>

#include "climate/cell_table.h"
#include "climate/climate_state.h"
#include "climate/monthly_temperature_model.h"

namespace climate {

// The annual-course dialog. Grid rows 1 to 12 are January to December; column 1 the month name,
// 2 and 3 the temperatures at 15:00 and 5:00, 4 and 5 the loads at 15:00 and 5:00 in %, 6 to 10 hidden.
struct JahresGangModell {
    CellTable Spread1{13, 11};
    std::string Combo1;         // country
    std::string OrteListe;      // city
    std::string AnwendBereich;  // application range, which names the load profile
    std::string Bez_Profil;     // designation of the load profile
    TemperaturOptionen Optionen;
};

// The city climate editor: the country list (rows 1 to 138, column 1 the name) and the cities of one
// country (columns 1 to 10 the items of a climate record), and the records of the city file behind its
// first blank record, which the editor does not show but keeps.
struct KlimaEditorModell {
    CellTable CountrySp{139, 2};
    CellTable Spread1{40, 11};
    std::vector<Klima_Satz> Verborgen;
};

}  // namespace climate
