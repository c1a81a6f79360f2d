#pragma once
// The saturation tables: reading a table file, and the lookup of the two rows that bracket a temperature or a
// pressure.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cycle_state.h"
#include "fluid.h"
#include "guarded_math.h"

namespace refrigerant {

// The rows of the table file `datei` (a bare name in the current folder), written in the form `form`, up to the end
// of the file or the end row (first and third number 0): empty when the file is missing, holds no row or is no table
// (an item that is not a number, a count that is not a multiple of seven, a value that is not finite after the unit
// fixes, temperatures that do not increase). The same rows for as long as the file stays as it is.
std::shared_ptr<const std::vector<Tabellenzeile>> Satt_Tabelle_lesen(const std::string& datei,
                                                                     const Tabellenform& form);

// The two rows of a lookup: `unten` below the key, `oben` at or above it.
struct Satt_Klammer {
    Satt_Zeile unten;
    Satt_Zeile oben;

    // The share r of the way from the lower to the upper row at which x lies; false when both rows have the
    // same key.
    bool Anteil(double x, double& r) const { return Teile(x - unten.t_K, oben.t_K - unten.t_K, r); }
};

// The two rows of the fluid's table that bracket x. Mode 1 searches the dew-point pressure (column 2), mode 2 the
// bubble-point pressure (column 3), any other mode the temperature in K; after a lookup by pressure the key
// pressure stands in t_K and the temperature in pFl (mode 1) or pDa (mode 2). Outside the table the two rows
// nearest to x are taken, so that interpolating between them extrapolates. None when the fluid has no table.
std::optional<Satt_Klammer> KM_Tabelle(const Fluid& fluid, double x, int mode);

// The temperatures (K) of the first and the last row of the fluid's table; false when it has none.
bool KM_Tabelle_Bereich(const Fluid& fluid, double& T_erste_K, double& T_letzte_K);

// The lowest and the highest saturation pressure (bar) of the fluid's table: the lower of the two pressures of its
// first row and the higher of those of its last row. False when it has no table.
bool KM_Tabelle_Druckbereich(const Fluid& fluid, double& p_min, double& p_max);

// The ranges of the table of the refrigerant `name`.
struct Tabellenbereich {
    std::string datei;       // the table's file
    double T_erste_K = 0, T_letzte_K = 0;  // the temperatures of its first and last row
    double p_min = 0, p_max = 0;           // its lowest and highest saturation pressure, bar
};
// None when the name is not registered or its table is missing or empty.
std::optional<Tabellenbereich> KM_Tabellenbereich(const std::string& name);

}  // namespace refrigerant
