// Wendrasol-start: starts Wendrasol in the user's own data folder. A system-wide installation keeps the
// program and the shipped data read-only beside this starter; each start first brings the user's folder
// up to date with them (missing files copied, every shipped file that differs from the installation's sound copy
// refreshed whatever its date, the user's files and logo kept). A file that stays damaged there the program names at
// its start, with what restores it.
// What fails is shown in a window, with the system's reason in each of its languages, since the starter runs from
// the applications menu, where no one reads its error output; the program starts only in a folder that holds all its
// data. A folder where the program runs already is left as it is. Where the user's folder cannot be made or written,
// the program starts read-only, with the complete installation or the folder as it is, and says why itself.
#include <QApplication>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_queries.h"
#include "platform/files/folder_owner.h"
#include "platform/files/shipped_files.h"
#include "platform/files/path_resolution.h"
#include "platform/files/system_reason.h"
#include "platform/runtime/msgbox.h"
#include "platform/system/folder_lock.h"
#include "platform/system/process_start.h"
#include "platform/ui/application.h"
#include "setup/install_copy.h"
#include "setup/install_display.h"
#include "setup/installer_folders.h"
#include "setup/user_data_folder.h"

namespace {

using files::Sprache;
using setup::Fehlschritt;

constexpr const char* kTitel = "Dovo Wendrasol";
// The program's entry in the applications menu, which runs this starter.
constexpr const char* kMenueeintrag = "DOVO-Wendrasol";

struct Zweisprachig {
    std::string deutsch, englisch;
};
// The files a window names for each kind of failure and reason; the rest are counted.
constexpr std::size_t kNamen = 5;

// What goes wrong while the data folder is brought up to date: kept for the window and written to the
// error output.
struct Fehlerliste : setup::Installations_Anzeige {
    std::vector<Fehlschritt> Schritte;
    void Log(const std::string& zeile) override { std::cerr << "Wendrasol-start: " << zeile << '\n'; }
    void Fehlgeschlagen(const Fehlschritt& schritt) override {
        Installations_Anzeige::Fehlgeschlagen(schritt);
        Schritte.push_back(schritt);
    }
};

std::string Was(Fehlschritt::Art art, Sprache sprache) {
    const bool d = sprache == Sprache::Deutsch;
    switch (art) {
        case Fehlschritt::Art::Nicht_kopiert: return d ? "nicht kopiert" : "not copied";
        case Fehlschritt::Art::Schreibgeschuetzt: return d ? "schreibgeschützt, nicht ersetzt" : "write-protected, not replaced";
        case Fehlschritt::Art::Nicht_geschrieben: return d ? "nicht geschrieben" : "not written";
        case Fehlschritt::Art::Ordner_nicht_angelegt: return d ? "Ordner nicht angelegt" : "folder not created";
        case Fehlschritt::Art::Fehlt: return d ? "fehlt in der Installation" : "missing from the installation";
        case Fehlschritt::Art::Beschaedigt:
            return d ? "in der Installation beschädigt (anders als geliefert), nicht kopiert"
                     : "damaged in the installation (it differs from the one shipped), not copied";
        case Fehlschritt::Art::Beschaedigt_kopiert:
            return d ? "aus der Installation kopiert, aber dort beschädigt (anders als geliefert)"
                     : "copied from the installation, but damaged there (it differs from the one shipped)";
        case Fehlschritt::Art::Beide_beschaedigt:
            return d ? "hier wie in der Installation gleich beschädigt (anders als geliefert)"
                     : "damaged alike here and in the installation (it differs from the one shipped)";
    }
    return {};
}

bool Beschaedigung(const Fehlschritt& s) {
    using enum Fehlschritt::Art;
    return s.Was == Beschaedigt || s.Was == Beschaedigt_kopiert || s.Was == Beide_beschaedigt;
}

bool Kein_Platz(const Fehlschritt& s) { return s.Fehler == ENOSPC || s.Fehler == EFBIG || s.Fehler == EDQUOT; }

bool Schreibgeschuetzt(const Fehlschritt& s) { return s.Was == Fehlschritt::Art::Schreibgeschuetzt; }

// A file of the data folder that differs from the one shipped: the program, started there, names it with what
// restores it, so the starter does not say it before.
bool Sagt_das_Programm(const Fehlschritt& s) {
    using enum Fehlschritt::Art;
    return s.Was == Beschaedigt_kopiert || s.Was == Beide_beschaedigt;
}

// What the user can do about the failed steps: for damaged files of the installation, have it installed again;
// for write-protected files, make them writable or delete them; for a full disk, free space; then start again from
// the menu entry.
std::string Abhilfe(const std::vector<Fehlschritt>& schritte, const std::string& ordner, const std::string& installation,
                    Sprache sprache) {
    const bool d = sprache == Sprache::Deutsch;
    const std::string eintrag = d ? std::string("über seinen Eintrag „") + kMenueeintrag + "“ im Anwendungsmenü"
                                  : std::string("from its entry \"") + kMenueeintrag + "\" in the applications menu";
    std::string text;
    if (std::any_of(schritte.begin(), schritte.end(), Beschaedigung))
        text += d ? "\nMit einer beschädigten Datei rechnet Wendrasol nicht. Bitten Sie Ihren Systemverwalter, Wendrasol "
                    "neu zu installieren (" + installation + "); danach bringt ein Start " + eintrag +
                        " die Dateien wie geliefert in Ihren Datenordner."
                  : "\nWendrasol does not calculate with a damaged file. Please ask your system administrator to install "
                    "Wendrasol again (" + installation + "); then starting Wendrasol " + eintrag +
                        " brings the files as shipped into your data folder.";
    if (std::any_of(schritte.begin(), schritte.end(), Schreibgeschuetzt))
        text += d ? "\nMachen Sie die schreibgeschützten Dateien mit „chmod u+w“ beschreibbar oder löschen Sie sie; "
                    "danach stellt ein Start " + eintrag + " sie wie geliefert wieder her."
                  : "\nMake the write-protected files writable with \"chmod u+w\" or delete them; then starting "
                    "Wendrasol " + eintrag + " restores them as shipped.";
    if (std::any_of(schritte.begin(), schritte.end(), Kein_Platz))
        text += d ? "\nGeben Sie auf dem Datenträger von " + ordner + " Speicherplatz frei und starten Sie Wendrasol " +
                        "erneut " + eintrag + "."
                  : "\nFree space on the disk of " + ordner + " and start Wendrasol again " + eintrag + ".";
    return text;
}

// The failed steps in one language: a line for each kind of failure and reason, in the order they first came,
// naming the files (the data folder left out of their paths), the first few listed and the rest counted.
std::string Aufzaehlung(const std::vector<Fehlschritt>& schritte, const std::string& ordner, Sprache sprache) {
    struct Zeile {
        Fehlschritt::Art was;
        int fehler;
        std::vector<std::string> pfade;
    };
    std::vector<Zeile> zeilen;
    for (const Fehlschritt& s : schritte) {
        auto zeile = std::find_if(zeilen.begin(), zeilen.end(),
                                  [&](const Zeile& z) { return z.was == s.Was && z.fehler == s.Fehler; });
        if (zeile == zeilen.end()) zeile = zeilen.insert(zeilen.end(), {s.Was, s.Fehler, {}});
        zeile->pfade.push_back(s.Pfad.starts_with(ordner + "/") ? s.Pfad.substr(ordner.size() + 1) : s.Pfad);
    }
    std::string text;
    for (const Zeile& z : zeilen) {
        text += "\n" + Was(z.was, sprache) + (z.fehler != 0 ? " (" + files::Systemgrund(z.fehler, sprache) + ")" : "") +
                ": ";
        for (std::size_t i = 0; i < z.pfade.size() && i < kNamen; ++i) text += (i ? ", " : "") + z.pfade[i];
        if (z.pfade.size() > kNamen)
            text += (sprache == Sprache::Deutsch ? " und " : " and ") + std::to_string(z.pfade.size() - kNamen) +
                    (sprache == Sprache::Deutsch ? " weitere" : " more");
    }
    return text;
}

// The starter's windows; the toolkit starts with the first of them.
class Fenster {
public:
    // The failed steps it lists lie in the data folder, which their paths then leave out; the installation is the
    // folder the data comes from.
    Fenster(int& argc, char** argv, std::string ordner, std::string installation)
        : argc_(argc), argv_(argv), ordner_(std::move(ordner)), installation_(std::move(installation)) {}

    // A message with the text, first in German, then in English, each with the failed steps below it and what the
    // user can do about them; `nachsatz` follows in each language.
    void Zeigen(const std::string& deutsch, const std::string& englisch, const std::vector<Fehlschritt>& schritte,
                int symbol, const Zweisprachig& nachsatz = {}) {
        if (!app_) {
            app_ = std::make_unique<QApplication>(argc_, argv_);
            ui::InitApplication(*app_);
        }
        rt::MsgBox(deutsch + Aufzaehlung(schritte, ordner_, Sprache::Deutsch) +
                       Abhilfe(schritte, ordner_, installation_, Sprache::Deutsch) + nachsatz.deutsch + "\n\n" +
                       englisch + Aufzaehlung(schritte, ordner_, Sprache::Englisch) +
                       Abhilfe(schritte, ordner_, installation_, Sprache::Englisch) + nachsatz.englisch,
                   symbol, kTitel);
    }

private:
    int& argc_;
    char** argv_;
    std::string ordner_;
    std::string installation_;
    std::unique_ptr<QApplication> app_;
};

// Runs the program in the folder in the starter's place; returns only when it could not be started.
int Starten(const setup::Setup_Quelle& quelle, const std::string& ordner, Fenster& fenster) {
    sys::Programm_ausfuehren(quelle.Programm, ordner);
    const int fehler = errno;
    std::cerr << "Wendrasol-start: " << quelle.Programm << ":  Program not started.\n";
    fenster.Zeigen("Wendrasol konnte nicht gestartet werden: " + quelle.Programm + " (" +
                       files::Systemgrund(fehler, Sprache::Deutsch) + ")",
                   "Wendrasol could not be started: " + quelle.Programm + " (" +
                       files::Systemgrund(fehler, Sprache::Englisch) + ")",
                   {}, rt::vbCritical);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const setup::Setup_Quelle quelle = setup::Setup_Quelle_finden(sys::Eigener_Ordner());
    const std::string ordner = files::Nutzer_Datenordner();
    Fehlerliste fehler;
    Fenster fenster(argc, argv, ordner, quelle.Ordner);
    if (ordner.empty()) {
        fehler.Log("no data folder for Wendrasol: neither HOME nor WENDRASOL_HOME is set.");
        fenster.Zeigen(
            "Wendrasol kann Ihren Datenordner nicht einrichten: Ihr persönlicher Ordner ist unbekannt "
            "(weder HOME noch WENDRASOL_HOME ist gesetzt). Wendrasol wird nicht gestartet.",
            "Wendrasol cannot set up your data folder: your home folder is unknown (neither HOME nor "
            "WENDRASOL_HOME is set). Wendrasol is not started.",
            {}, rt::vbCritical);
        return 1;
    }
    // The administrator with another user's home folder (su without "-") makes and writes nothing there: the
    // folder's owner decides. The program works read-only, in that folder where it holds the data, and says why.
    if (files::Fremder_Eigentuemer(ordner)) {
        const bool vollstaendig = std::filesystem::is_directory(ordner) && files::Fehlende_Lieferdateien(ordner).empty();
        return Starten(quelle, vollstaendig ? ordner : quelle.Ordner, fenster);
    }
    // A folder the user may not make (a home folder without write permission, a file in the way): the program
    // works read-only with the complete installation, as a start there does, and says why.
    int grund = 0;
    std::error_code ec;
    const bool neu = !std::filesystem::exists(ordner, ec);
    if (!setup::Ordner_anlegen(ordner, false, &grund)) {
        if (files::Keine_Schreibberechtigung(grund) || grund == ENOTDIR) return Starten(quelle, quelle.Ordner, fenster);
        fenster.Zeigen("Wendrasol kann Ihren Datenordner " + ordner + " nicht anlegen (" +
                           files::Systemgrund(grund, Sprache::Deutsch) + "). Wendrasol wird nicht gestartet.",
                       "Wendrasol cannot create your data folder " + ordner + " (" +
                           files::Systemgrund(grund, Sprache::Englisch) + "). Wendrasol is not started.",
                       {}, rt::vbCritical);
        return 1;
    }
    // A folder the user cannot write is left as it is: the program says what that means and what helps.
    if (files::detail::IsWriteProtected(ordner)) return Starten(quelle, ordner, fenster);
    // While Wendrasol runs in the folder, its files stay as they are: the program, started there again, says
    // that it runs already.
    sys::Ordner_Halt halt;
    if (halt.Nehmen(ordner) == sys::Ordner_Halt::Ergebnis::Belegt) return Starten(quelle, ordner, fenster);
    if (!setup::Datenordner_abgleichen(quelle.Ordner, ordner, fehler)) {
        // A first start leaves no folder with part of the data behind, which a later start would take for the
        // user's own.
        Zweisprachig entfernt;
        if (neu) {
            halt.Freigeben();
            std::filesystem::remove_all(ordner, ec);
            if (!std::filesystem::exists(ordner, ec))
                entfernt = {"\nDer unvollständige Datenordner wurde wieder entfernt.",
                            "\nThe incomplete data folder has been removed again."};
        }
        fenster.Zeigen("Wendrasol kann Ihren Datenordner " + ordner +
                           " nicht vollständig einrichten. Wendrasol wird nicht gestartet. Was fehlschlug:",
                       "Wendrasol cannot set up your data folder " + ordner +
                           " completely. Wendrasol is not started. What failed:",
                       fehler.Schritte, rt::vbCritical, entfernt);
        return 1;
    }
    std::erase_if(fehler.Schritte, Sagt_das_Programm);
    if (!fehler.Schritte.empty())
        fenster.Zeigen(
            "Wendrasol konnte in Ihrem Datenordner " + ordner +
                " nicht jede gelieferte Datei so einrichten, wie sie geliefert ist; es startet mit den Dateien, die dort "
                "sind. Was fehlschlug:",
            "Wendrasol could not set up every shipped file in your data folder " + ordner +
                " as it is shipped; it starts with the files there. What failed:",
            fehler.Schritte, rt::vbExclamation);
    return Starten(quelle, ordner, fenster);
}
