#include "user_data_folder.h"

#include "install_copy.h"
#include "install_run.h"

namespace setup {

bool Datenordner_abgleichen(const std::string& Setup_Ordner, const std::string& ordner,
                            Installations_Anzeige& anzeige) {
    Installation lauf;
    lauf.Setup_Ordner = Setup_Ordner;
    lauf.Ziel_Ordner = lauf.Daten_Ordner = ordner;
    lauf.Nur_Programmdaten = true;
    int fehler = 0;
    if (!Ordner_anlegen(ordner, false, &fehler)) {
        anzeige.Fehlgeschlagen({Fehlschritt::Art::Ordner_nicht_angelegt, ordner, fehler});
        return false;
    }
    Aktivitaetsbalken balken;
    Daten_installieren(lauf, anzeige, balken);
    return !lauf.Lieferung_fehlt;
}

}  // namespace setup
