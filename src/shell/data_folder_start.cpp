#include "data_folder_start.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "fixed_texts.h"
#include "platform/files/file_messages.h"
#include "platform/files/file_queries.h"
#include "platform/files/folder_owner.h"
#include "platform/files/helper_state.h"
#include "platform/files/path_resolution.h"
#include "platform/files/shipped_files.h"
#include "platform/files/system_reason.h"
#include "platform/runtime/msgbox.h"
#include "platform/system/folder_lock.h"
#include "platform/system/process_start.h"
#include "settings.h"
#include "shipped_file_check.h"
#include "shipped_file_restore.h"
#include "startup.h"

namespace shell {

namespace {
constexpr const char* kKennDatei = "Caption.GER";

// Why the folder cannot be written, or made where it is missing: the system's error number; 0 when it can.
int Schreibgrund(const std::string& ordner) {
    std::filesystem::path pfad(ordner);
    std::error_code ec;
    while (!std::filesystem::exists(pfad, ec) && pfad.has_parent_path() && pfad.parent_path() != pfad)
        pfad = pfad.parent_path();
    if (!std::filesystem::is_directory(pfad, ec)) return ENOTDIR;
    if (::access(pfad.c_str(), W_OK) != 0) return errno;
    // A folder without any write permission, which only the administrator writes all the same.
    return Beschreibbar(pfad.string()) ? 0 : EACCES;
}

// Why the folder cannot be written, in the language: whose it is where that keeps the administrator out, the
// installation for every user, or the system's reason.
std::string Grund(const std::string& ordner, files::Sprache sprache) {
    const bool d = sprache == files::Sprache::Deutsch;
    if (const std::optional<unsigned> uid = files::Fremder_Eigentuemer(ordner))
        return (d ? "er gehört dem Benutzer " : "it belongs to the user ") + files::Benutzername(*uid) +
               (d ? ", und als Systemverwalter schreibt Wendrasol nichts in den Ordner eines anderen Benutzers"
                  : ", and as the administrator Wendrasol writes nothing into another user's folder");
    if (files::Nur_lesen_gehalten(ordner))
        return d ? "es ist die Installation für alle Benutzer, in der niemand arbeitet"
                 : "it is the installation for every user, which is no one's working folder";
    return files::Systemgrund(Schreibgrund(ordner), sprache);
}

void Zweisprachig(const std::string& deutsch, const std::string& englisch, int symbol) {
    rt::MsgBox(deutsch + "\n\n" + englisch, symbol, kProg_Titel);
}
}  // namespace

bool Haelt_Daten(const std::string& ordner) {
    using namespace files::detail;
    return !ordner.empty() && IsRegularFile(ResolvePath(JoinFolder(ordner, kKennDatei)));
}

bool Vollstaendig(const std::string& ordner) {
    return Haelt_Daten(ordner) && files::Fehlende_Lieferdateien(ordner).empty();
}

bool Beschreibbar(const std::string& ordner) { return !files::detail::IsWriteProtected(ordner); }

std::string Datenordner_suchen(const std::string& programm_ordner) {
    const std::string orte[] = {files::CurrentFolder(), programm_ordner, files::Nutzer_Datenordner()};
    for (bool (*haelt)(const std::string&) : {&Vollstaendig, &Haelt_Daten}) {
        for (const std::string& ort : orte)
            if (haelt(ort) && Beschreibbar(ort)) return ort;
        for (const std::string& ort : orte)
            if (haelt(ort)) return ort;
    }
    return {};
}

bool Eigener_Datenordner_moeglich() {
    const std::string nutzer = files::Nutzer_Datenordner();
    return !nutzer.empty() && Schreibgrund(nutzer) == 0;
}

void Datenordner_fehlt(const std::string& programm_ordner) {
    const std::string hier = files::CurrentFolder(), nutzer = files::Nutzer_Datenordner();
    Zweisprachig("Wendrasol findet seinen Datenordner nicht. Gesucht wurde im Ordner, in dem es gestartet wurde (" +
                     hier + "), in seinem Programmordner (" + programm_ordner + ") und in Ihrem Datenordner (" +
                     nutzer + "). Bitte starten Sie Wendrasol über seinen Eintrag „" + kMenueeintrag +
                     "“ im Anwendungsmenü.",
                 "Wendrasol cannot find its data folder. It looked in the folder it was started in (" + hier +
                     "), in its program folder (" + programm_ordner + ") and in your data folder (" + nutzer +
                     "). Please start Wendrasol from its entry \"" + kMenueeintrag + "\" in the applications menu.",
                 rt::vbCritical);
}

void Nur_lesen_melden(const std::string& ordner) {
    using files::Sprache;
    const std::string nutzer = files::Nutzer_Datenordner();
    // What the user can do, before it what the folders are when that is not said already.
    std::string kontext_d, kontext_e, abhilfe_d, abhilfe_e;
    bool kontext_im_Grund = false;
    const int nutzer_grund = nutzer.empty() ? 0 : Schreibgrund(nutzer);
    std::error_code ec;
    if (!nutzer.empty() && nutzer != ordner && nutzer_grund == 0) {
        // The menu entry's starter can set up or complete the user's own folder.
        abhilfe_d = std::string("Starten Sie Wendrasol über seinen Eintrag „") + kMenueeintrag +
                    "“ im Anwendungsmenü; er richtet Ihnen Ihren eigenen Datenordner ein (" + nutzer + ").";
        abhilfe_e = std::string("Start Wendrasol from its entry \"") + kMenueeintrag +
                    "\" in the applications menu; it sets up your own data folder (" + nutzer + ").";
    } else if (const std::optional<unsigned> uid = files::Fremder_Eigentuemer(nutzer)) {
        // The administrator with another user's home folder (su without "-"); working in her folder, the reason
        // already says so when a later message repeats it.
        const std::string name = files::Benutzername(*uid);
        kontext_d = "Der Datenordner " + nutzer + " liegt beim Benutzer " + name +
                    ": als Systemverwalter legt Wendrasol dort nichts an und schreibt dort nichts. ";
        kontext_e = "The data folder " + nutzer + " lies with the user " + name +
                    ": as the administrator Wendrasol makes and writes nothing there. ";
        kontext_im_Grund = nutzer == ordner;
        abhilfe_d = "Damit Wendrasol speichern kann, starten Sie es als " + name +
                    ", oder als Systemverwalter mit Ihrem eigenen persönlichen Ordner (etwa nach „su -“).";
        abhilfe_e = "So that Wendrasol can save, start it as " + name +
                    ", or as the administrator with your own home folder (after \"su -\", say).";
    } else if (nutzer.empty() || nutzer == ordner) {
        abhilfe_d = "Damit Wendrasol speichern kann, machen Sie diesen Ordner für sich beschreibbar (oder lassen Sie "
                    "ihn von Ihrem Systemverwalter beschreibbar machen) und starten Sie Wendrasol neu.";
        abhilfe_e = "So that Wendrasol can save, make this folder writable for you (or have your system "
                    "administrator make it writable) and start Wendrasol again.";
    } else if (std::filesystem::exists(nutzer, ec)) {
        kontext_d = "Ihr eigener Datenordner " + nutzer + " kann ebenfalls nicht beschrieben werden (" +
                    Grund(nutzer, Sprache::Deutsch) + "). ";
        kontext_e = "Your own data folder " + nutzer + " cannot be written either (" + Grund(nutzer, Sprache::Englisch) +
                    "). ";
        abhilfe_d = "Damit Wendrasol speichern kann, machen Sie ihn oder den Ordner " + ordner +
                    " für sich beschreibbar (oder lassen Sie das Ihren Systemverwalter tun) und starten Sie Wendrasol "
                    "neu.";
        abhilfe_e = "So that Wendrasol can save, make it or the folder " + ordner +
                    " writable for you (or have your system administrator do so) and start Wendrasol again.";
    } else {
        kontext_d = "Ihr eigener Datenordner " + nutzer + " kann nicht angelegt werden (" +
                    files::Systemgrund(nutzer_grund, Sprache::Deutsch) + "). ";
        kontext_e = "Your own data folder " + nutzer + " cannot be created (" +
                    files::Systemgrund(nutzer_grund, Sprache::Englisch) + "). ";
        abhilfe_d = "Damit Wendrasol speichern kann, sorgen Sie dafür, dass er angelegt werden kann (oder lassen Sie "
                    "das Ihren Systemverwalter tun), und starten Sie Wendrasol neu.";
        abhilfe_e = "So that Wendrasol can save, see to it that it can be created (or have your system "
                    "administrator do so) and start Wendrasol again.";
    }
    const std::string grund_d = Grund(ordner, Sprache::Deutsch), grund_e = Grund(ordner, Sprache::Englisch);
    // Every later message about a file there that cannot be saved says the same.
    files::fileHelpers.readOnlyFolder = {ordner, grund_d, grund_e, (kontext_im_Grund ? "" : kontext_d) + abhilfe_d,
                                         (kontext_im_Grund ? "" : kontext_e) + abhilfe_e};
    Zweisprachig("Wendrasol arbeitet im Ordner " + ordner + ", in dem es nichts speichern kann (" + grund_d +
                     "): Einstellungen, Projekte und Ergebnisse dieser Sitzung gehen verloren. " + kontext_d + abhilfe_d,
                 "Wendrasol works in the folder " + ordner + ", where it cannot save anything (" + grund_e +
                     "): settings, projects and results of this session are lost. " + kontext_e + abhilfe_e,
                 rt::vbExclamation);
}

void Schreibschutz_melden() {
    using namespace files::detail;
    const std::string ordner = files::Data_Folder();
    if (!Beschreibbar(ordner)) return;
    std::vector<std::string> pfade;
    for (const char* name : {"Temp_Sim.dat", "SPEZBK.DAT", "energk.dat", kparam_Datei}) {
        // A settings file that could not be read was named at its read, and is not written.
        if (std::string(name) == kparam_Datei && einstellungsStand.Lesefehler) continue;
        const std::string pfad = ResolvePath(JoinFolder(ordner, name));
        if (IsRegularFile(pfad) && IsWriteProtected(pfad)) pfade.push_back(pfad);
    }
    if (pfade.empty()) return;
    const std::string kopf =
        pfade.size() > 1 ? Deutsch_oder_Englisch("Diese Dateien können nicht gespeichert werden; was Sie in dieser "
                                                 "Sitzung an ihnen ändern, geht am Ende verloren:",
                                                 "These files cannot be saved; what you change in them in this "
                                                 "session is lost at its end:")
                         : Deutsch_oder_Englisch("Die Datei kann nicht gespeichert werden; was Sie in dieser Sitzung "
                                                 "an ihr ändern, geht am Ende verloren:",
                                                 "The file cannot be saved; what you change in it in this session is "
                                                 "lost at its end:");
    // Write-protected files, or files of another user.
    files::ReportSaveFailure(pfade, kopf, EACCES);
}

void Laeuft_schon_melden(const std::string& ordner, const std::optional<sys::Sperrinhaber>& inhaber) {
    if (inhaber && inhaber->anderer_Rechner) {
        const std::string prozess = std::to_string(inhaber->pid);
        Zweisprachig("Der Datenordner " + ordner + " wird von Wendrasol auf dem Rechner " + inhaber->rechner +
                         " (Prozess " + prozess + ") gehalten; so steht es in der Sperrdatei " + inhaber->datei +
                         ". Läuft Wendrasol dort noch, arbeiten Sie dort weiter: ein zweites Wendrasol im selben Ordner "
                         "würde die Eingaben und Ergebnisse des ersten überschreiben. Läuft es dort nicht mehr (etwa "
                         "nach einem Absturz), löschen Sie die Sperrdatei; damit ist der Ordner frei. Dieser Start "
                         "wird beendet.",
                     "The data folder " + ordner + " is held by Wendrasol on the computer " + inhaber->rechner +
                         " (process " + prozess + "), as the lock file " + inhaber->datei +
                         " says. If Wendrasol still runs there, go on working there: a second Wendrasol in the same "
                         "folder would overwrite the inputs and results of the first. If it no longer runs there (after "
                         "a crash, say), delete the lock file, which frees the folder. This start ends.",
                     rt::vbInformation);
        return;
    }
    Zweisprachig("Wendrasol läuft bereits im Datenordner " + ordner +
                     ". Bitte arbeiten Sie in seinem Fenster weiter: ein zweites Wendrasol im selben Ordner würde die "
                     "Eingaben und Ergebnisse des ersten überschreiben. Dieser Start wird beendet.",
                 "Wendrasol is already running in the data folder " + ordner +
                     ". Please go on in its window: a second Wendrasol in the same folder would overwrite the inputs "
                     "and results of the first. This start ends.",
                 rt::vbInformation);
}

void Ungeschuetzt_melden(const std::string& ordner, int fehler) {
    using files::Sprache;
    Zweisprachig("Wendrasol kann im Datenordner " + ordner +
                     " kein zweites Wendrasol fernhalten: das Dateisystem sperrt den Ordner nicht, und eine "
                     "Sperrdatei kann dort nicht angelegt werden (" + files::Systemgrund(fehler, Sprache::Deutsch) +
                     "). Starten Sie Wendrasol in diesem Ordner nur einmal: ein zweites Wendrasol im selben Ordner "
                     "würde die Eingaben und Ergebnisse des ersten überschreiben.",
                 "Wendrasol cannot keep a second Wendrasol out of the data folder " + ordner +
                     ": the file system does not lock the folder, and no lock file can be made there (" +
                     files::Systemgrund(fehler, Sprache::Englisch) +
                     "). Start Wendrasol in this folder only once: a second Wendrasol in the same folder would "
                     "overwrite the inputs and results of the first.",
                 rt::vbExclamation);
}

void Datei_fehlt_melden(const std::string& datei) {
    using namespace files::detail;
    const std::string ordner = files::Data_Folder();
    const bool da = IsRegularFile(ResolvePath(JoinFolder(ordner, datei)));
    // The start has named it with what restores it.
    if (da && Beim_Start_gemeldet(datei)) return;
    // The menu entry's starter brings the user's own folder up to date from the installation: it restores only a
    // file the installation holds.
    const std::string installation = files::Lieferordner(sys::Eigener_Ordner());
    const bool wiederherstellbar = ordner == files::Nutzer_Datenordner() && installation != ordner &&
                                   IsRegularFile(ResolvePath(JoinFolder(installation, datei)));
    std::string deutsch = "Wendrasol kann die Datei „" + datei + "“ aus seinem Datenordner " + ordner + " nicht laden",
                englisch = "Wendrasol cannot load the file \"" + datei + "\" from its data folder " + ordner;
    if (!da) {
        deutsch += ": sie fehlt. ";
        englisch += ": it is missing. ";
    } else {
        deutsch += ": sie ist beschädigt. ";
        englisch += ": it is damaged. ";
    }
    if (wiederherstellbar) {
        const std::string eintrag_d = std::string("Eintrag „") + kMenueeintrag + "“ im Anwendungsmenü",
                          eintrag_e = std::string("entry \"") + kMenueeintrag + "\" in the applications menu";
        deutsch += "Ein Start über den " + eintrag_d + " stellt sie wieder her.";
        englisch += "Starting Wendrasol from its " + eintrag_e + " restores it.";
    } else if (Beschreibbar(installation)) {
        deutsch += "Eine neue Installation von Wendrasol stellt sie wieder her.";
        englisch += "Installing Wendrasol again restores it.";
    } else {
        // An installation for every user, which only the administrator can install again.
        deutsch += "Bitten Sie Ihren Systemverwalter, Wendrasol neu zu installieren (" + installation +
                   "); das stellt sie wieder her.";
        englisch += "Please ask your system administrator to install Wendrasol again (" + installation +
                    "), which restores it.";
    }
    Zweisprachig(deutsch, englisch, rt::vbCritical);
}

}  // namespace shell
