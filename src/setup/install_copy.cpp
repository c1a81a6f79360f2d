#include "install_copy.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <ctime>
#include <filesystem>

#include "catalogue_merge.h"
#include "file_replace.h"
#include "page_texts.h"
#include "platform/files/file_queries.h"
#include "platform/files/path_resolution.h"
#include "platform/system/folder_lock.h"

namespace setup {
namespace {

std::string Klein(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

bool Passt(const std::string& name, const std::string& muster) {
    return ::fnmatch(muster.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

bool Regulaere_Datei_ohne_Link(const std::string& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Neuer(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// The content of a regular file, never read through a link; false when there is none to read.
bool Inhalt(const std::string& pfad, std::string& inhalt) {
    struct stat st {};
    return Datei_lesen(pfad, inhalt, st);
}

bool Gleicher_Inhalt(const std::string& a, const std::string& b) {
    std::string inhalt_a, inhalt_b;
    return Inhalt(a, inhalt_a) && Inhalt(b, inhalt_b) && inhalt_a == inhalt_b;
}

// A setup's copy of a file checked by its content that is not the shipped one: it only fills a gap, and never takes
// the place of a file that is there, which may well be sound.
bool Beschaedigte_Lieferung(const std::string& quelle, const std::string& ziel) {
    std::string inhalt;
    const std::string name = Dateiname(ziel);
    return files::Inhaltsgeprueft(name) && !(Inhalt(quelle, inhalt) && files::Wie_geliefert(name, inhalt));
}

}  // namespace

bool Bleibt_schreibgeschuetzt(const Installation& lauf, const std::string& ziel) {
    return !lauf.Systemweit && Schreibgeschuetzt(ziel);
}

std::string Pfad_in(const std::string& ordner, const std::string& name) {
    return files::ResolveExisting(files::detail::JoinFolder(ordner, name));
}

std::vector<std::string> Dateien_mit_Muster(const std::string& ordner, const std::string& muster) {
    std::vector<std::string> namen;
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner, ec)) {
        const std::string name = eintrag.path().filename().string();
        if (name.empty() || name[0] == '.' || !Passt(name, muster)) continue;
        if (Regulaere_Datei_ohne_Link(eintrag.path().string())) namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ka = Klein(a), kb = Klein(b);
        return ka != kb ? ka < kb : a < b;
    });
    return namen;
}

std::string Dateiname(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }

bool Installation_faellig(const std::string& quelle, const std::string& ziel, bool systemweit) {
    struct stat z {};
    if (::lstat(ziel.c_str(), &z) != 0) return true;
    const std::string name = Dateiname(ziel);
    // The install folder for every user is no one's working folder: a new installation repairs every file
    // there, whatever its date, but the first settings file, which it writes itself.
    if (systemweit) return !Passt(name, "kparam.dat");
    if (Nutzerdatei(name) || files::Logo(name)) return false;
    if (S_ISLNK(z.st_mode)) return true;
    // A file checked by its content is as shipped or damaged, whatever its date says.
    if (files::Inhaltsgeprueft(name)) return !Gleicher_Inhalt(quelle, ziel);
    struct stat q {};
    return ::lstat(quelle.c_str(), &q) != 0 || Neuer(q.st_mtim, z.st_mtim);
}

std::string Log_Zeile(const Fehlschritt& schritt) {
    using Art = Fehlschritt::Art;
    const std::string grund = schritt.Fehler != 0 ? ": " + Fehlergrund(schritt.Fehler) + "." : ".";
    switch (schritt.Was) {
        case Art::Nicht_kopiert: return schritt.Pfad + ":  File not copied: " + Fehlergrund(schritt.Fehler) + ".";
        case Art::Schreibgeschuetzt:
            return schritt.Pfad + ":  File still write protected; make it writable (chmod u+w) or delete it.";
        case Art::Nicht_geschrieben: return schritt.Pfad + ":  File not written" + grund;
        case Art::Ordner_nicht_angelegt: return schritt.Pfad + ":  Folder not created" + grund;
        case Art::Fehlt: return schritt.Pfad + ":  File missing.";
        case Art::Beschaedigt: return schritt.Pfad + ":  File damaged (it differs from the one shipped); not copied.";
        case Art::Beschaedigt_kopiert:
            return schritt.Pfad + ":  File copied, but damaged in the setup (it differs from the one shipped).";
        case Art::Beide_beschaedigt:
            return schritt.Pfad + ":  File damaged alike here and in the setup (it differs from the one shipped).";
    }
    return schritt.Pfad;
}

namespace {

// A copy that failed: logged and counted; a target that is missing after it leaves the folder incomplete.
void Kopie_fehlgeschlagen(const std::string& ziel, int fehler, Installation& lauf, Installations_Anzeige& anzeige) {
    Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Nicht_kopiert, ziel, fehler});
    struct stat st {};
    if (::lstat(ziel.c_str(), &st) != 0) lauf.Lieferung_fehlt = true;
}

// The setup's logo that cannot be shown: it fills a gap, since a data folder holds every shipped file, but takes the
// place of no logo there; the log names it with why, as a failed step.
void Unzeigbares_Logo_installieren(const std::string& quelle, const std::string& ziel, Installation& lauf,
                                   Installations_Anzeige& anzeige) {
    const std::string warum = Bildmangel_Text("ENG", lauf.Logo_Mangel);
    if (Regulaere_Datei_ohne_Link(ziel))
        return Fehlschlag(lauf, anzeige, quelle + ":  Logo cannot be shown (" + warum + "); not copied, " + ziel +
                                             " stays.");
    int fehler = 0;
    if (Datei_kopieren(quelle, ziel, lauf.Systemweit, &fehler))
        return Fehlschlag(lauf, anzeige, ziel + ":  Logo copied, but it cannot be shown (" + warum + ").");
    Kopie_fehlgeschlagen(ziel, fehler, lauf, anzeige);
}

}  // namespace

void Datei_installieren(const std::string& quelle, const std::string& ziel, Installation& lauf,
                        Installations_Anzeige& anzeige) {
    anzeige.Ereignisse();
    if (files::Logo(Dateiname(ziel)) && lauf.Logo_Mangel != Bildmangel::Keiner)
        return Unzeigbares_Logo_installieren(quelle, ziel, lauf, anzeige);
    const bool beschaedigt = Beschaedigte_Lieferung(quelle, ziel);
    if (!Installation_faellig(quelle, ziel, lauf.Systemweit)) {
        // Reference data is due unless both copies are the same: damaged here as in the setup.
        if (beschaedigt) Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Beide_beschaedigt, ziel});
        return;
    }
    if (beschaedigt && Regulaere_Datei_ohne_Link(ziel))
        return Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Beschaedigt, quelle});
    if (Bleibt_schreibgeschuetzt(lauf, ziel))
        return Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Schreibgeschuetzt, ziel});
    int fehler = 0;
    if (Datei_kopieren(quelle, ziel, lauf.Systemweit, &fehler)) {
        if (beschaedigt) Fehlschlag(lauf, anzeige, {Fehlschritt::Art::Beschaedigt_kopiert, ziel});
        return;
    }
    Kopie_fehlgeschlagen(ziel, fehler, lauf, anzeige);
}

bool Ordner_anlegen(const std::string& ordner, bool fuer_alle, int* fehler) {
    // Why the first folder that could not be made was not.
    int grund = 0;
    if (!ordner.empty()) {
        std::filesystem::path bisher;
        for (const auto& teil : std::filesystem::path(ordner)) {
            bisher /= teil;
            if (::mkdir(bisher.c_str(), 0755) == 0) {
                if (fuer_alle) ::chmod(bisher.c_str(), 0755);
            } else if (errno != EEXIST && grund == 0) {
                grund = errno;
            }
        }
        std::error_code ec;
        if (std::filesystem::is_directory(ordner, ec)) return true;
    }
    // A file where the folder itself should be.
    if (grund == 0) grund = ordner.empty() ? ENOENT : ENOTDIR;
    if (fehler) *fehler = grund;
    return false;
}

namespace {

// A folder beside the install folder, named for the day, for the projects a user left in it; a new one for each run.
std::string Projektordner_fuer(const std::string& ziel) {
    const std::time_t jetzt = std::time(nullptr);
    char datum[16] = {};
    std::strftime(datum, sizeof datum, "%Y-%m-%d", std::localtime(&jetzt));
    const std::string basis = ziel + "-projects-" + datum;
    std::string ordner = basis;
    struct stat st {};
    for (int n = 2; ::lstat(ordner.c_str(), &st) == 0; ++n) ordner = basis + "-" + std::to_string(n);
    return ordner;
}

// True for a shipped file whose content is the shipped one.
bool Wie_geliefert(const std::string& pfad) {
    std::string inhalt;
    const std::string name = Dateiname(pfad);
    return files::Ist_Lieferdatei(name) && Inhalt(pfad, inhalt) && files::Wie_geliefert(name, inhalt);
}

// What a user left in the folder, with the word the log names it by: a project file that is not a shipped sample as
// shipped, a load profile, a list other than the catalogue list, which the catalogue merge keeps (a work file of the
// merge that an earlier run left beside it among them), or pressure settings that are not the shipped ones, which move
// the figures of every new user's calculations. Empty for anything else.
const char* Eigene_Datei(const std::string& pfad) {
    const std::string name = Dateiname(pfad);
    if (!Regulaere_Datei_ohne_Link(pfad)) return "";
    if (Passt(name, "*.prj")) return Wie_geliefert(pfad) ? "" : "Project";
    if (Passt(name, "profil*.prf")) return "Load profile";
    if (Passt(name, "*.lst") && !Passt(name, kKatalogliste)) return "List";
    if (Passt(name, "talvopt.dat")) return Wie_geliefert(pfad) ? "" : "Pressure settings";
    return "";
}

// Moves a user's files into a folder of their own beside the install folder, each named in the log; one that cannot
// be moved stays where it is.
void Eigene_Dateien_verschieben(const std::vector<std::string>& dateien, Installation& lauf,
                                Installations_Anzeige& anzeige) {
    const std::string ordner = Projektordner_fuer(lauf.Ziel_Ordner);
    int fehler = 0;
    if (!Ordner_anlegen(ordner, lauf.Systemweit, &fehler)) {
        for (const std::string& pfad : dateien)
            Fehlschlag(lauf, anzeige, pfad + ":  " + Eigene_Datei(pfad) + " kept: folder " + ordner +
                                          " not created: " + Fehlergrund(fehler) + ".");
        return;
    }
    for (const std::string& pfad : dateien) {
        const std::string neu = files::detail::JoinFolder(ordner, Dateiname(pfad));
        const std::string was = Eigene_Datei(pfad);
        if (::rename(pfad.c_str(), neu.c_str()) == 0) {
            lauf.Verschobene_Dateien.push_back(Dateiname(pfad));
            anzeige.Log(pfad + ":  " + was + " moved to " + neu + ".");
        } else {
            Fehlschlag(lauf, anzeige, pfad + ":  " + was + " kept: " + Fehlergrund(errno) + ".");
        }
    }
    if (lauf.Verschobene_Dateien.empty())
        ::rmdir(ordner.c_str());
    else
        lauf.Projektordner = ordner;
}

}  // namespace

void Arbeitsdateien_entfernen(Installation& lauf, Installations_Anzeige& anzeige) {
    std::vector<std::string> eigene, entfernen;
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator(lauf.Ziel_Ordner, ec)) {
        const std::string pfad = eintrag.path().string(), name = eintrag.path().filename().string();
        if (*Eigene_Datei(pfad))
            eigene.push_back(pfad);
        else if ((Nutzerdatei(name) && !Passt(name, kKatalogliste)) || name == sys::kSperrdatei)
            entfernen.push_back(pfad);
    }
    std::sort(eigene.begin(), eigene.end());
    if (!eigene.empty()) Eigene_Dateien_verschieben(eigene, lauf, anzeige);
    // The folder is no one's: what a program left goes whatever its permissions.
    for (const std::string& pfad : entfernen) {
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) == 0 && (S_ISLNK(st.st_mode) || S_ISREG(st.st_mode))) ::unlink(pfad.c_str());
    }
}

void Datei_entfernen(const std::string& pfad, bool schreibgeschuetzte_auch) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0) return;
    if (S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && (schreibgeschuetzte_auch || !Schreibgeschuetzt(pfad))))
        ::unlink(pfad.c_str());
}

}  // namespace setup
