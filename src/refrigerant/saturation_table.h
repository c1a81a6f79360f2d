#pragma once
// Lookup in the saturation table of the selected refrigerant.
#include <cstdint>
#include <optional>
#include <string>

namespace refrigerant {

// Finds the two table rows that bracket x and leaves them in KM.Satt_unten (below x) and
// KM.Satt_oben (at or above x). Mode 1 searches the dew-point pressure (column 2), mode 2 the
// bubble-point pressure (column 3), any other mode the temperature in K; after a lookup by
// pressure the key pressure stands in t_K and the temperature in pFl (mode 1) or pDa (mode 2).
// Outside the table the two rows nearest to x are taken, so that interpolating between them
// extrapolates. `rows` receives the registered row count; mode 33 only does that.
// Returns false, leaving both rows alone and the table's file name in KM.Fehlende_Tabelle, when
// the refrigerant is not registered or its table file is missing, holds no row, or is no table: an
// item that is not a number, a count that is not a multiple of seven, a value that is not finite,
// temperatures that do not increase.
bool KM_Tabelle(double x, int16_t& rows, int mode);

// The temperatures (K) of the first and the last row of the selected refrigerant's table. False, with the table's
// file name in KM.Fehlende_Tabelle, when the refrigerant is not registered or its table is missing or empty.
bool KM_Tabelle_Bereich(double& T_erste_K, double& T_letzte_K);

// The lowest and the highest saturation pressure (bar) of the selected refrigerant's table: the lower of the two
// pressures of its first row and the higher of those of its last row. False as KM_Tabelle_Bereich.
bool KM_Tabelle_Druckbereich(double& p_min, double& p_max);

// The ranges of the table of the refrigerant `name`, found without changing the refrigerant state.
struct Tabellenbereich {
    std::string datei;       // the table's file
    double T_erste_K = 0, T_letzte_K = 0;  // the temperatures of its first and last row
    double p_min = 0, p_max = 0;           // its lowest and highest saturation pressure, bar
};
// None when the name is not registered or its table is missing or empty.
std::optional<Tabellenbereich> KM_Tabellenbereich(const std::string& name);

}  // namespace refrigerant
