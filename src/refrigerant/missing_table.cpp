#include "missing_table.h"

#include "refrigerant_state.h"

#include "platform/runtime/msgbox.h"

namespace refrigerant {

void Stofftabelle_Meldung_neu() { KM.Tabelle_gemeldet = false; }

void Stofftabelle_fehlt_melden() {
    if (KM.Tabelle_gemeldet) return;
    KM.Tabelle_gemeldet = true;
    rt::MsgBox("Für das Kältemittel " + KM.KaelteM_Name + " fehlt die Stofftabelle " + KM.Fehlende_Tabelle + ".",
               rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace refrigerant
