#pragma once
// The message that stops a calculation whose refrigerant has no table.
#include <string>

namespace refrigerant {

// Shows "Für das Kältemittel <name> fehlt die Stofftabelle <tabelle>.", or, when that file is there but is no
// table, "Die Stofftabelle <tabelle> für das Kältemittel <name> ist fehlerhaft."; without a refrigerant, that
// none is chosen. Unless the calculation has already said why it stopped (gemeldet), which it then has.
void Stofftabelle_fehlt_melden(const std::string& name, const std::string& tabelle, bool& gemeldet);

}  // namespace refrigerant
