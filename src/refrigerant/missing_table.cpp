#include "missing_table.h"

#include "refrigerant_state.h"

#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"

namespace refrigerant {

void Stofftabelle_Meldung_neu() { KM.Tabelle_gemeldet = false; }

void Stofftabelle_fehlt_melden() {
    if (KM.Tabelle_gemeldet) return;
    KM.Tabelle_gemeldet = true;
    // Without a refrigerant there is no table to name: what is missing is the refrigerant.
    if (rt::Trim(KM.KaelteM_Name).empty()) {
        rt::MsgBox("Es ist kein Kältemittel gewählt. Bitte wählen Sie das Kältemittel der Anlage.",
                   rt::vbOKOnly + rt::vbExclamation);
        return;
    }
    // A file that is there but gave no table fails its structure.
    const bool vorhanden = files::Datei_Laenge(KM.Fehlende_Tabelle) >= 0;
    const std::string text = vorhanden ? "Die Stofftabelle " + KM.Fehlende_Tabelle + " für das Kältemittel " +
                                             KM.KaelteM_Name + " ist fehlerhaft."
                                       : "Für das Kältemittel " + KM.KaelteM_Name + " fehlt die Stofftabelle " +
                                             KM.Fehlende_Tabelle + ".";
    rt::MsgBox(text, rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace refrigerant
