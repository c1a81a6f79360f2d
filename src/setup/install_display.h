#pragma once
// What the copying shows while it runs: the step text, the activity bar, the overall bar and its
// percentage, the side picture, the slideshow and the log. The installer window shows them; a run
// without a window leaves them out.
#include <cstdint>
#include <string>
#include <vector>

namespace setup {

// A step of a run that failed: what it did to which file or folder, and the system's error number of why (0 when the
// system gave none).
struct Fehlschritt {
    enum class Art {
        Nicht_kopiert,
        Schreibgeschuetzt,
        Nicht_geschrieben,
        Ordner_nicht_angelegt,
        Fehlt,
        Beschaedigt,          // the setup's copy of reference data is damaged: it replaced no file that is there
        Beschaedigt_kopiert,  // the setup's damaged copy filled a gap: the file is there, but damaged
        Beide_beschaedigt,    // the file there carries the same damage as the setup's copy
    };
    Art Was;
    std::string Pfad;
    int Fehler = 0;
};

// The installer log's line of a failed step ("…/R22.DAT:  File not copied: File too large.").
std::string Log_Zeile(const Fehlschritt& schritt);

class Installations_Anzeige {
public:
    virtual ~Installations_Anzeige() = default;
    // The step in process (the caption above the activity bar).
    virtual void Schritt(const std::string& /*text*/) {}
    // The activity bar's width as a share of its box (files of a group count in 49ths).
    virtual void Aktivitaet(double /*anteil*/) {}
    // The overall bar's width as a share of its box (99ths).
    virtual void Gesamt(double /*anteil*/) {}
    // The percentage text below the bars.
    virtual void Prozent(const std::string& /*text*/) {}
    // The side picture of the folder page: a picture name of the setup folder.
    virtual void Seitenbild(const std::string& /*name*/) {}
    // One step of the slideshow.
    virtual void Bild_Wechsel() {}
    // Lets pending window events through.
    virtual void Ereignisse() {}
    // One line of the installer log.
    virtual void Log(const std::string& /*zeile*/) {}
    // A step that failed: its line in the log.
    virtual void Fehlgeschlagen(const Fehlschritt& schritt) { Log(Log_Zeile(schritt)); }
};

// The activity bar while the catalogues and the program are copied: one step per record, restarting
// at 0 after 50.
struct Aktivitaetsbalken {
    std::int16_t Zaehler = 0;
    void Schritt(Installations_Anzeige& anzeige) {
        if (++Zaehler > 50) Zaehler = 0;
        anzeige.Aktivitaet(Zaehler / 49.0);
    }
};

// Why a picture cannot be shown.
enum class Bildmangel {
    Keiner,         // it can be shown, or there is none
    Leer,           // a file of 0 bytes
    Abgeschnitten,  // a picture that ends before its format says it ends
    Kein_Bild,      // no picture of a format the program reads
};

// Where a shortcut goes: the application menu's folder or the desktop's ("" when it is unknown).
struct Verknuepfungsort {
    bool Menue;
    std::string Ordner;
};

// One installation run: its folders and what went wrong.
struct Installation {
    std::string Setup_Ordner;  // the shipped files to install (the data folder beside the installer)
    std::string Programm;      // the main program to install
    std::string Starter;       // the program that starts it for each user of a system-wide installation
    std::string Ziel_Ordner;   // the install folder
    std::string Daten_Ordner;  // the data folder of the run: the install folder
    // An installation for every user: the installed files are writable by their owner only, and each
    // user's data folder is prepared by the starter.
    bool Systemweit = false;
    // The steps that failed (each logged).
    int Fehler = 0;
    // A shipped file that the data folder lacked could not be copied: the folder is not complete.
    bool Lieferung_fehlt = false;
    // A user's data folder: only what the program reads is copied, not the installer's own pictures.
    bool Nur_Programmdaten = false;
    // Files that stayed because their write permission is off (counted among the failed steps).
    int Schreibgeschuetzte = 0;
    // The files a user had left in the install folder of an installation for every user (projects, load profiles,
    // lists, pressure settings), moved to a folder of their own beside it (Projektordner): their names there.
    std::string Projektordner{};
    std::vector<std::string> Verschobene_Dateien{};
    // Why the setup's logo cannot be shown: such a logo fills a gap, so that the folder holds every shipped file, but
    // takes the place of no logo there, and the log names it.
    Bildmangel Logo_Mangel = Bildmangel::Keiner;
    // The shortcuts left out because their folder is not there.
    std::vector<Verknuepfungsort> Ausgelassene_Verknuepfungen{};
};

// Logs a step that failed and counts it.
inline void Fehlschlag(Installation& lauf, Installations_Anzeige& anzeige, const Fehlschritt& schritt) {
    anzeige.Fehlgeschlagen(schritt);
    ++lauf.Fehler;
    if (schritt.Was == Fehlschritt::Art::Schreibgeschuetzt) ++lauf.Schreibgeschuetzte;
}
inline void Fehlschlag(Installation& lauf, Installations_Anzeige& anzeige, const std::string& zeile) {
    anzeige.Log(zeile);
    ++lauf.Fehler;
}

}  // namespace setup
