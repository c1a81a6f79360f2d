#include "install_run.h"

#include <sys/stat.h>

#include "catalogue_merge.h"
#include "file_groups.h"
#include "file_replace.h"
#include "first_settings.h"
#include "install_copy.h"
#include "installer_folders.h"
#include "platform/runtime/str.h"

namespace setup {
namespace {

// A program file replaces what is installed, whatever its date.
void Programmdatei_installieren(Installation& lauf, const std::string& quelle, const char* name,
                                Installations_Anzeige& anzeige) {
    const std::string ziel = Pfad_in(lauf.Ziel_Ordner, name);
    if (Bleibt_schreibgeschuetzt(lauf, ziel))
        return Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Schreibgeschuetzt, ziel});
    int fehler = 0;
    if (!Datei_kopieren(quelle, ziel, lauf.Systemweit, &fehler))
        Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Nicht_kopiert, ziel, fehler});
}

bool Laeuft(const std::string& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR);
}

}  // namespace

void Daten_installieren(Installation& lauf, Installations_Anzeige& anzeige, Aktivitaetsbalken& balken) {
    // What a run killed while it wrote left behind: temporary files, and a catalogue list left as the work file.
    Verwaiste_Zwischendateien_entfernen(lauf.Daten_Ordner);
    Katalog_Mischen_vorbereiten(lauf, anzeige);
    // An installation for every user is no one's working folder: what a program left there (one started in it
    // before that was so) goes, and the shipped files among it come anew, the first settings file too; a user's
    // projects move beside it.
    if (lauf.Systemweit && Laeuft(Pfad_in(lauf.Ziel_Ordner, kStarterdatei))) Arbeitsdateien_entfernen(lauf, anzeige);
    Datei_entfernen(Pfad_in(lauf.Daten_Ordner, "I300.dat"));
    // Before the data files, so that the shipped settings file does not take the first one's place.
    Erste_Einstellungen(lauf, anzeige);

    for (std::int16_t i = 1; i <= 47; ++i) {
        anzeige.Bild_Wechsel();
        Gruppe_Kopieren(i, lauf.Ziel_Ordner, lauf, anzeige);
        anzeige.Gesamt(i / 99.0);
        anzeige.Ereignisse();
        anzeige.Prozent(rt::Str(2 * i) + " %");
    }

    Katalog_Mischen(lauf, anzeige, balken);
}

void Dateien_Kopieren(Installation& lauf, Installations_Anzeige& anzeige) {
    anzeige.Gesamt(0);
    anzeige.Ereignisse();
    lauf.Daten_Ordner = lauf.Ziel_Ordner;
    int fehler = 0;
    if (!Ordner_anlegen(lauf.Ziel_Ordner, lauf.Systemweit, &fehler))
        return Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Ordner_nicht_angelegt, lauf.Ziel_Ordner, fehler});
    anzeige.Bild_Wechsel();

    Aktivitaetsbalken balken;
    Daten_installieren(lauf, anzeige, balken);

    balken.Schritt(anzeige);
    Programmdatei_installieren(lauf, lauf.Programm, kProgrammdatei, anzeige);
    if (lauf.Systemweit) Programmdatei_installieren(lauf, lauf.Starter, kStarterdatei, anzeige);
    anzeige.Schritt("Creating : Wendrasol-Software.");

    anzeige.Schritt("Done.");
    anzeige.Gesamt(1);
    anzeige.Seitenbild("backg17.bmp");
    anzeige.Prozent(rt::Str(100) + " %");
    anzeige.Schritt("");
}

bool Programm_angekommen(const Installation& lauf) {
    return Laeuft(Pfad_in(lauf.Ziel_Ordner, kProgrammdatei)) &&
           (!lauf.Systemweit || Laeuft(Pfad_in(lauf.Ziel_Ordner, kStarterdatei)));
}

}  // namespace setup
