#include "catalogue_merge.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>

#include "install_copy.h"
#include "platform/files/file_io.h"
#include "platform/files/path_resolution.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"

namespace setup {

using rt::Trim;
using rt::Upper;

namespace {

constexpr int kArbeitsNr = 33;  // the work file's file number
constexpr const char* kListe = "Katalg.lst";
constexpr const char* kArbeit = "temp.lst";

// Reads one record (name and description); false at the end of the list.
bool Satz_lesen(int nr, std::string& name, std::string& beschreibung) {
    if (!files::Input(nr, name)) return false;
    beschreibung.clear();
    files::Input(nr, beschreibung);
    return true;
}

// The keys of the installed list; a list shorter than 10 bytes holds none.
std::set<std::string> Installierte_Schluessel(const std::string& liste) {
    std::set<std::string> schluessel;
    if (files::Datei_Laenge(liste) < 10) return schluessel;
    const int nr = files::FreeFile();
    files::Open_Input(liste, nr);
    for (std::string name, beschreibung; Satz_lesen(nr, name, beschreibung);)
        schluessel.insert(Katalog_Schluessel(name));
    files::Close(nr);
    return schluessel;
}

void Umbenennen(const std::string& von, const std::string& nach) {
    if (!files::detail::IsRegularFile(von)) return;
    std::error_code ec;
    std::filesystem::rename(von, nach, ec);
}

// Installs a catalogue's data file; a name read from the list must be a bare name of the setup folder.
void Katalogdatei(const Installation& lauf, const std::string& datei, Installations_Anzeige& anzeige) {
    if (!files::SafeBareName(datei)) return;
    const std::string ziel = Pfad_in(lauf.Daten_Ordner, datei);
    Schreibschutz_weg(ziel, anzeige);
    Datei_installieren(Pfad_in(lauf.Setup_Ordner, datei), ziel);
}

}  // namespace

std::string Katalog_Schluessel(const std::string& name) {
    return Trim(Upper(rt::AnsiToUtf8(rt::Utf8ToAnsi(name).substr(0, 7))));
}

void Katalog_Mischen_vorbereiten(const std::string& Daten_Ordner) {
    const std::string arbeit = Pfad_in(Daten_Ordner, kArbeit);
    Datei_entfernen(arbeit);
    Umbenennen(Pfad_in(Daten_Ordner, kListe), arbeit);
}

void Katalog_Mischen(const Installation& lauf, Installations_Anzeige& anzeige, Aktivitaetsbalken& balken) {
    const std::string installiert = Pfad_in(lauf.Daten_Ordner, kListe);
    const std::string arbeit = Pfad_in(lauf.Daten_Ordner, kArbeit);
    Datei_entfernen(installiert);
    Datei_kopieren(arbeit, installiert);
    anzeige.Aktivitaet(0);

    const std::string setup_liste = Pfad_in(lauf.Setup_Ordner, kListe);
    if (files::Datei_Laenge(setup_liste) <= 0) return;

    // Merge pass: the installed keys do not change while the work file grows.
    std::int16_t gesamt = 0;
    const std::set<std::string> vorhanden = Installierte_Schluessel(installiert);
    files::Open_Append(arbeit, kArbeitsNr);
    const int setup_nr = files::FreeFile();
    files::Open_Input(setup_liste, setup_nr);
    for (std::string name, beschreibung; Satz_lesen(setup_nr, name, beschreibung);) {
        ++gesamt;
        balken.Schritt(anzeige);
        anzeige.Ereignisse();
        if (!vorhanden.contains(Katalog_Schluessel(name))) files::Write(kArbeitsNr, {name, beschreibung});
    }
    files::Close(kArbeitsNr);
    files::Close(setup_nr);
    Datei_entfernen(installiert);
    Umbenennen(arbeit, installiert);

    // Copy pass: the data files of every catalogue of the setup list.
    struct Seitenbild {
        std::int16_t k;
        const char* name;
    };
    static constexpr Seitenbild seitenbilder[] = {
        {1, "backg06.bmp"}, {15, "backg07.bmp"}, {30, "backg08.bmp"}, {45, "backg09.bmp"}, {60, "backg10.bmp"}};
    std::int16_t k = 0;
    files::Open_Input(setup_liste, setup_nr);
    while (!files::Eof(setup_nr)) {
        ++k;
        ++gesamt;
        balken.Schritt(anzeige);
        for (const Seitenbild& bild : seitenbilder)
            if (k == bild.k) anzeige.Seitenbild(bild.name);
        std::string name, beschreibung;
        if (!Satz_lesen(setup_nr, name, beschreibung)) break;
        Katalogdatei(lauf, name + "N.RDM", anzeige);
        Katalogdatei(lauf, name + "I.RDM", anzeige);
        const int j = static_cast<int>(std::nearbyint(static_cast<double>(k) / gesamt * 23));
        anzeige.Gesamt((48 + j) / 99.0);
        anzeige.Bild_Wechsel();
        anzeige.Prozent(rt::Str(j + 27) + " %");
        anzeige.Schritt("Creating : " + name + "N.RDM");
    }
    files::Close(setup_nr);
}

}  // namespace setup
