/*
 * Merges the setup's catalogue list into the installed one and installs each catalogue's pair of
 * data files. The installed list is read once into a set of normalised seven-character keys. The
 * setup list is then streamed, and only its unmatched records are re-encoded and appended to the
 * unchanged installed bytes. A second pass reopens the setup list to copy the files and drives the
 * same progress display.
 */
#include "catalogue_merge.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>

#include "file_replace.h"
#include "install_copy.h"
#include "platform/files/file_io.h"
#include "platform/files/item_writer.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"

namespace setup {

using rt::Trim;
using rt::Upper;

namespace {

// Reads one record (name and description); false at the end of the list.
bool Satz_lesen(int nr, std::string& name, std::string& beschreibung) {
    // A record is two items. A missing description still gives a record, with an empty
    // description.
    if (!files::Input(nr, name)) return false;
    beschreibung.clear();
    files::Input(nr, beschreibung);
    return true;
}

// The keys of the installed list; a list shorter than 10 bytes holds none.
std::set<std::string> Installierte_Schluessel(const std::string& liste) {
    std::set<std::string> schluessel;
    // Such a short list counts as empty, so every setup record is treated as new.
    if (files::Datei_Laenge(liste) < 10) return schluessel;
    const int nr = files::FreeFile();
    files::Open_Input(liste, nr);
    for (std::string name, beschreibung; Satz_lesen(nr, name, beschreibung);)
        schluessel.insert(Katalog_Schluessel(name));
    files::Close(nr);
    return schluessel;
}

void Liste_schreiben(Installation& lauf, Installations_Anzeige& anzeige, const std::string& liste,
                     const std::string& inhalt) {
    int fehler = 0;
    if (!Datei_schreiben(liste, inhalt, 0644, &fehler, lauf.Systemweit))
        Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Nicht_geschrieben, liste, fehler});
}

// Installs a catalogue's two data files, both or neither: when either is missing or older than the
// setup's copy. A name read from the list must make bare names of the setup folder.
void Katalog_installieren(Installation& lauf, const std::string& name, Installations_Anzeige& anzeige) {
    struct Datei {
        std::string quelle, ziel, inhalt;
        struct stat st {};
    };
    std::array<Datei, 2> paar;
    const std::array<const char*, 2> endung = {"N.RDM", "I.RDM"};
    for (std::size_t i = 0; i < paar.size(); ++i) {
        const std::string datei = name + endung[i];
        // Either name failing the check ends this catalogue silently, with no log line and no
        // failure.
        if (!files::SafeBareName(datei)) return;
        paar[i].quelle = Pfad_in(lauf.Setup_Ordner, datei);
        paar[i].ziel = Pfad_in(lauf.Daten_Ordner, datei);
    }
    anzeige.Ereignisse();
    if (!Installation_faellig(paar[0].quelle, paar[0].ziel, lauf.Systemweit) &&
        !Installation_faellig(paar[1].quelle, paar[1].ziel, lauf.Systemweit))
        return;
    // Both sources are read before any target is checked or touched, so a missing half leaves both
    // installed files as they were.
    for (Datei& d : paar)
        if (!Datei_lesen(d.quelle, d.inhalt, d.st)) return Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Fehlt, d.quelle});
    for (const Datei& d : paar)
        if (Bleibt_schreibgeschuetzt(lauf, d.ziel))
            return Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Schreibgeschuetzt, d.ziel});
    // Both replacements are prepared before either is put in place. Each keeps its source's
    // modification time and the permissions Rechte_der_Kopie derives.
    Neue_Datei n(paar[0].ziel, paar[0].inhalt, Rechte_der_Kopie(paar[0].st, lauf.Systemweit), &paar[0].st.st_mtim,
                 lauf.Systemweit);
    Neue_Datei i(paar[1].ziel, paar[1].inhalt, Rechte_der_Kopie(paar[1].st, lauf.Systemweit), &paar[1].st.st_mtim,
                 lauf.Systemweit);
    // The error reported is the first file's when it has one, else the second's.
    if (!(n.Bereit() && i.Bereit() && n.Einsetzen() && i.Einsetzen()))
        Fehlschlag(lauf, anzeige,
                   {Fehlschritt::Art::Nicht_kopiert, paar[0].ziel, n.Fehler() != 0 ? n.Fehler() : i.Fehler()});
}

}  // namespace

std::string Katalog_Schluessel(const std::string& name) {
    // Example: "  Abc12345" is cut to "  Abc12" in the single-byte code page, so leading blanks
    // count toward the seven. It is then capitalised and trimmed to "ABC12".
    return Trim(Upper(rt::AnsiToUtf8(rt::Utf8ToAnsi(name).substr(0, 7))));
}

void Katalog_Mischen_vorbereiten(Installation& lauf, Installations_Anzeige& anzeige) {
    const std::string arbeit = Pfad_in(lauf.Daten_Ordner, kKatalog_Arbeitsdatei);
    const std::string liste = Pfad_in(lauf.Daten_Ordner, kKatalogliste);
    std::string gerettet, da;
    struct stat st {};
    if (!Datei_lesen(arbeit, gerettet, st)) return;
    // lstat is used, so a dangling link in the list's place counts as present and is not replaced
    // by the rename.
    if (::lstat(liste.c_str(), &st) != 0) {
        if (::rename(arbeit.c_str(), liste.c_str()) == 0)
            anzeige.Log(arbeit + ":  Catalogue list restored as " + liste +
                        " (an earlier installation ended before it put the list back).");
        else
            Fehlschlag(lauf, anzeige, arbeit + ":  Catalogue list not restored as " + liste + ": " +
                                          Fehlergrund(errno) + ".");
        return;
    }
    if (Datei_lesen(liste, da, st) && da == gerettet) Datei_entfernen(arbeit, lauf.Systemweit);
}

void Katalog_Mischen(Installation& lauf, Installations_Anzeige& anzeige, Aktivitaetsbalken& balken) {
    // The installed list as it is, never read through a link.
    const std::string installiert = Pfad_in(lauf.Daten_Ordner, kKatalogliste);
    std::string bisher;
    struct stat st {};
    const bool da = Datei_lesen(installiert, bisher, st);
    anzeige.Aktivitaet(0);

    const std::string setup_liste = Pfad_in(lauf.Setup_Ordner, kKatalogliste);
    // An empty or missing setup list ends the step before either pass, so no catalogue files are
    // installed either.
    if (files::Datei_Laenge(setup_liste) <= 0) return;

    // Merge pass: the installed keys do not change while new records are appended.
    std::int16_t gesamt = 0;
    // Without an installed list every setup record is new, and the list written holds only the
    // appended records.
    const std::set<std::string> vorhanden = da ? Installierte_Schluessel(installiert) : std::set<std::string>{};
    std::string neu;
    const int setup_nr = files::FreeFile();
    files::Open_Input(setup_liste, setup_nr);
    for (std::string name, beschreibung; Satz_lesen(setup_nr, name, beschreibung);) {
        ++gesamt;
        balken.Schritt(anzeige);
        anzeige.Ereignisse();
        if (!vorhanden.contains(Katalog_Schluessel(name)))
            neu += files::WriteItem(name).Encoded() + "," + files::WriteItem(beschreibung).Encoded() + "\r\n";
    }
    files::Close(setup_nr);
    // The list is rewritten only when there is something to append.
    if (!neu.empty()) Liste_schreiben(lauf, anzeige, installiert, bisher + neu);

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
        Katalog_installieren(lauf, name, anzeige);
        // Example: with 10 setup records gesamt is 15 at k 5. So j is round(5 / 15 * 23) = 8, the
        // overall bar is 56/99 and the text reads "35 %".
        const int j = static_cast<int>(std::nearbyint(static_cast<double>(k) / gesamt * 23));
        anzeige.Gesamt((48 + j) / 99.0);
        anzeige.Bild_Wechsel();
        anzeige.Prozent(rt::Str(j + 27) + " %");
        anzeige.Schritt("Creating : " + name + "N.RDM");
    }
    files::Close(setup_nr);
}

}  // namespace setup
