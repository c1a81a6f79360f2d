#include "user_data_folder.h"

#include <cstdlib>

#include "install_copy.h"
#include "install_run.h"
#include "platform/files/file_queries.h"

namespace setup {

std::string Nutzer_Datenordner() {
    const char* eigener = std::getenv("WENDRASOL_HOME");
    if (eigener && *eigener) return eigener;
    const std::string daten = files::Spezial_Ordner(28);
    return daten.empty() ? std::string() : daten + "/Wendrasol";
}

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
    return true;
}

}  // namespace setup
