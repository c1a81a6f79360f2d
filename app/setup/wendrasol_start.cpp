// Wendrasol-start: starts Wendrasol in the user's own data folder. A system-wide installation keeps the
// program and the shipped data read-only beside this starter; each start first brings the user's folder
// up to date with them (missing files copied, tables and coefficients that differ from the installation's
// refreshed, other newer shipped files too, the user's files kept).
// What fails is shown in a window, with the system's reason, since the starter runs from the applications menu,
// where no one reads its error output; the program starts only in a folder that holds all its data. A folder
// where the program runs already is left as it is, and one the user cannot write is said as such.
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_queries.h"
#include "platform/files/path_resolution.h"
#include "platform/files/shipped_files.h"
#include "platform/runtime/msgbox.h"
#include "platform/system/folder_lock.h"
#include "platform/system/process_start.h"
#include "platform/ui/application.h"
#include "setup/install_display.h"
#include "setup/installer_folders.h"
#include "setup/user_data_folder.h"

namespace {

constexpr const char* kTitel = "Dovo Wendrasol";
// The failed steps a window lists; the rest are counted.
constexpr std::size_t kZeilen = 10;

// What goes wrong while the data folder is brought up to date: kept for the window and written to the
// error output.
struct Fehlerliste : setup::Installations_Anzeige {
    std::vector<std::string> Zeilen;
    void Log(const std::string& zeile) override {
        std::cerr << "Wendrasol-start: " << zeile << '\n';
        Zeilen.push_back(zeile);
    }
};

// The failed steps, the data folder left out of their paths, the first ones listed and the rest counted.
std::string Aufzaehlung(const std::vector<std::string>& zeilen, const std::string& ordner) {
    std::string text;
    for (std::size_t i = 0; i < zeilen.size() && i < kZeilen; ++i)
        text += "\n" + (zeilen[i].starts_with(ordner + "/") ? zeilen[i].substr(ordner.size() + 1) : zeilen[i]);
    if (zeilen.size() > kZeilen)
        text += "\n… (" + std::to_string(zeilen.size() - kZeilen) + " weitere / " +
                std::to_string(zeilen.size() - kZeilen) + " more)";
    return text;
}

// The starter's windows; the toolkit starts with the first of them.
class Fenster {
public:
    // The failed steps it lists lie in the data folder, which their paths then leave out.
    Fenster(int& argc, char** argv, std::string ordner) : argc_(argc), argv_(argv), ordner_(std::move(ordner)) {}

    // A message with the text, first in German, then in English, and the failed steps below.
    void Zeigen(const std::string& deutsch, const std::string& englisch, const std::vector<std::string>& zeilen,
                int symbol) {
        if (!app_) {
            app_ = std::make_unique<QApplication>(argc_, argv_);
            ui::InitApplication(*app_);
        }
        rt::MsgBox(deutsch + "\n\n" + englisch + (zeilen.empty() ? "" : "\n" + Aufzaehlung(zeilen, ordner_)), symbol,
                   kTitel);
    }

private:
    int& argc_;
    char** argv_;
    std::string ordner_;
    std::unique_ptr<QApplication> app_;
};

// Runs the program in the data folder in the starter's place; returns only when it could not be started.
int Starten(const setup::Setup_Quelle& quelle, const std::string& ordner, Fehlerliste& fehler, Fenster& fenster) {
    sys::Programm_ausfuehren(quelle.Programm, ordner);
    fehler.Log(quelle.Programm + ":  Program not started.");
    fenster.Zeigen("Wendrasol konnte nicht gestartet werden: " + quelle.Programm,
                   "Wendrasol could not be started: " + quelle.Programm, {}, rt::vbCritical);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const setup::Setup_Quelle quelle = setup::Setup_Quelle_finden(sys::Eigener_Ordner());
    const std::string ordner = files::Nutzer_Datenordner();
    Fehlerliste fehler;
    Fenster fenster(argc, argv, ordner);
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
    // While Wendrasol runs in the folder, its files stay as they are: the program, started there again, says
    // that it runs already.
    sys::Ordner_Halt halt;
    if (!halt.Nehmen(ordner)) return Starten(quelle, ordner, fehler, fenster);
    std::error_code ec;
    if (std::filesystem::is_directory(ordner, ec) && files::detail::IsWriteProtected(ordner)) {
        const bool vollstaendig = files::Fehlende_Lieferdateien(ordner).empty();
        fenster.Zeigen("Ihr Datenordner " + ordner +
                           " kann nicht beschrieben werden: Wendrasol kann dort nichts speichern und ihn nicht auf "
                           "den neuesten Stand bringen. Machen Sie ihn für sich beschreibbar (oder lassen Sie ihn von "
                           "Ihrem Systemverwalter beschreibbar machen). " +
                           (vollstaendig ? "Wendrasol startet mit den Dateien dort; was Sie ändern, geht verloren."
                                         : "Ihm fehlen Dateien, ohne die Wendrasol nicht arbeiten kann; Wendrasol "
                                           "wird nicht gestartet."),
                       "Your data folder " + ordner +
                           " cannot be written: Wendrasol can save nothing there and cannot bring it up to date. Make "
                           "it writable for you (or have your system administrator make it writable). " +
                           (vollstaendig ? "Wendrasol starts with the files there; what you change is lost."
                                         : "It lacks files Wendrasol cannot work without; Wendrasol is not started."),
                       {}, vollstaendig ? rt::vbExclamation : rt::vbCritical);
        return vollstaendig ? Starten(quelle, ordner, fehler, fenster) : 1;
    }
    if (!setup::Datenordner_abgleichen(quelle.Ordner, ordner, fehler)) {
        if (std::filesystem::is_directory(ordner, ec))
            fenster.Zeigen("Wendrasol kann Ihren Datenordner " + ordner +
                               " nicht vollständig einrichten. Wendrasol wird nicht gestartet. Was fehlschlug:",
                           "Wendrasol cannot set up your data folder " + ordner +
                               " completely. Wendrasol is not started. What failed:",
                           fehler.Zeilen, rt::vbCritical);
        else
            fenster.Zeigen(
                "Wendrasol kann Ihren Datenordner " + ordner + " nicht anlegen. Wendrasol wird nicht gestartet.",
                "Wendrasol cannot create your data folder " + ordner + ". Wendrasol is not started.", {},
                rt::vbCritical);
        return 1;
    }
    if (!fehler.Zeilen.empty())
        fenster.Zeigen(
            "Wendrasol konnte in Ihrem Datenordner " + ordner +
                " nicht alle gelieferten Dateien auf den neuesten Stand bringen; es startet mit den vorhandenen. "
                "Was fehlschlug:",
            "Wendrasol could not bring every shipped file in your data folder " + ordner +
                " up to date; it starts with the files there. What failed:",
            fehler.Zeilen, rt::vbExclamation);
    return Starten(quelle, ordner, fehler, fenster);
}
