#include "missing_table.h"

#include "platform/files/file_io.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"

namespace refrigerant {

void Stofftabelle_fehlt_melden(const std::string& name, const std::string& tabelle, bool& gemeldet) {
    if (gemeldet) return;
    gemeldet = true;
    // Without a refrigerant there is no table to name: what is missing is the refrigerant.
    if (rt::Trim(name).empty()) {
        rt::MsgBox("Es ist kein Kältemittel gewählt. Bitte wählen Sie das Kältemittel der Anlage.",
                   rt::vbOKOnly + rt::vbExclamation);
        return;
    }
    // A file that is there but gave no table fails its structure.
    const bool vorhanden = files::Datei_Laenge(tabelle) >= 0;
    const std::string text = vorhanden ? "Die Stofftabelle " + tabelle + " für das Kältemittel " + name +
                                             " ist fehlerhaft."
                                       : "Für das Kältemittel " + name + " fehlt die Stofftabelle " + tabelle + ".";
    rt::MsgBox(text, rt::vbOKOnly + rt::vbExclamation);
}

}  // namespace refrigerant
