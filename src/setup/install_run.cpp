#include "install_run.h"

#include "catalogue_merge.h"
#include "file_groups.h"
#include "first_settings.h"
#include "install_copy.h"
#include "installer_folders.h"
#include "platform/runtime/str.h"

namespace setup {

void Dateien_Kopieren(Installation& lauf, Installations_Anzeige& anzeige) {
    anzeige.Gesamt(0);
    anzeige.Ereignisse();
    Ordner_anlegen(lauf.Ziel_Ordner);
    anzeige.Bild_Wechsel();
    lauf.Daten_Ordner = lauf.Ziel_Ordner;

    Datei_entfernen(Pfad_in(lauf.Daten_Ordner, "I300.dat"));
    Katalog_Mischen_vorbereiten(lauf.Daten_Ordner);
    // Before the data files, so that the shipped settings file does not take the first one's place.
    Erste_Einstellungen(lauf.Setup_Ordner, lauf.Ziel_Ordner);

    for (std::int16_t i = 1; i <= 47; ++i) {
        anzeige.Bild_Wechsel();
        Gruppe_Kopieren(i, lauf.Ziel_Ordner, lauf, anzeige);
        anzeige.Gesamt(i / 99.0);
        anzeige.Ereignisse();
        anzeige.Prozent(rt::Str(2 * i) + " %");
    }

    Aktivitaetsbalken balken;
    Katalog_Mischen(lauf, anzeige, balken);

    balken.Schritt(anzeige);
    Datei_kopieren(lauf.Programm, Pfad_in(lauf.Ziel_Ordner, kProgrammdatei));
    anzeige.Schritt("Creating : Wendrasol-Software.");

    anzeige.Schritt("Done....");
    anzeige.Gesamt(1);
    anzeige.Seitenbild("backg17.bmp");
    anzeige.Prozent(rt::Str(100) + " %");
    anzeige.Schritt("");
}

}  // namespace setup
