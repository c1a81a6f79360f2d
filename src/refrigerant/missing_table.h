#pragma once
// The message that stops a calculation whose refrigerant has no saturation table.

namespace refrigerant {

// A new calculation: the next missing table is reported again.
void Stofftabelle_Meldung_neu();

// Shows "Für das Kältemittel <name> fehlt die Stofftabelle <file>." for KM.Fehlende_Tabelle, or, when
// that file is there but is no table, "Die Stofftabelle <file> für das Kältemittel <name> ist
// fehlerhaft.", once per calculation; without a refrigerant, that none is chosen.
void Stofftabelle_fehlt_melden();

}  // namespace refrigerant
