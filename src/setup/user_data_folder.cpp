#include "user_data_folder.h"

#include "install_copy.h"
#include "install_run.h"

namespace setup {

bool Datenordner_abgleichen(const std::string& Setup_Ordner, const std::string& ordner,
                            Installations_Anzeige& anzeige) {
    Installation lauf;
    lauf.Setup_Ordner = Setup_Ordner;
    lauf.Ziel_Ordner = lauf.Daten_Ordner = ordner;
    if (!Ordner_anlegen(ordner, false)) {
        anzeige.Log(ordner + ":  Folder not created.");
        return false;
    }
    Aktivitaetsbalken balken;
    Daten_installieren(lauf, anzeige, balken);
    return !lauf.Lieferung_fehlt;
}

}  // namespace setup
