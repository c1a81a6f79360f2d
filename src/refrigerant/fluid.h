#pragma once
// A refrigerant as the calculations read it: its registry entry with its facts, and its saturation table. Read-only
// and shared: Fluid_von gives the fluid of a name, the same one for as long as its table file stays as it is. Every
// fact of a refrigerant is one of its fluid: no caller asks its name.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "refrigerant_facts.h"

namespace refrigerant {

// One row of a saturation table in file order (temperature K, dew and bubble pressure, h', h'', the two
// densities), after the unit fixes of the files that do not hold K and kg/m3 and with the densities cut to 0.01.
using Tabellenzeile = std::array<double, 7>;

struct Fluid {
    std::string Name;              // as given, or the name the registry gives the refrigerant
    std::int16_t Satt_Zeilen = 0;  // registered row count; 0 for a name the registry does not know
    std::int16_t GWP = 0;
    std::string Tabellen_Datei;    // the registered table file, "" for a name the registry does not know
    // The rows of the table; empty when the refrigerant is not registered or its file is missing, holds no row or
    // is no table.
    std::shared_ptr<const std::vector<Tabellenzeile>> Zeilen;
    Stofffakten Fakten;

    bool hat_Tabelle() const { return !Zeilen->empty(); }
    // The table file a lookup looked for: the registered one, or for an unknown name the name in capitals & ".DAT".
    std::string Tabelle_gesucht() const;
};

// The fluid of the name (compared as the registry compares it, kept as given). A changed table file gives a new
// fluid at the next call; one a caller holds stays as it was read.
std::shared_ptr<const Fluid> Fluid_von(const std::string& name);

}  // namespace refrigerant
