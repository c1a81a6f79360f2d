#pragma once
// The refrigerant registry: table file, registered row count and GWP of a refrigerant name.
#include <cstdint>

namespace refrigerant {

// Looks up KM.KaelteM_Name (trimmed, in capitals). A registered name sets KM.Satt_Zeilen,
// KM.KaelteM_GWP and KM.Tabellen_Datei, rewrites KM.KaelteM_Name for the entries that carry a
// name of their own, and returns the row count. An unknown name returns 0, sets KM.Satt_Zeilen to 0
// and KM.Tabellen_Datei to "", and leaves the GWP and the name as they are.
int16_t KM_Register();

}  // namespace refrigerant
