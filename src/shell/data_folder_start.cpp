#include "data_folder_start.h"

#include "platform/files/file_queries.h"
#include "platform/files/helper_state.h"
#include "platform/files/path_resolution.h"
#include "platform/runtime/msgbox.h"
#include "startup.h"

namespace shell {

namespace {
constexpr const char* kKennDatei = "Caption.GER";
// The name of the program's entry in the applications menu, which the installer writes.
constexpr const char* kMenueeintrag = "DOVO-Wendrasol";
}  // namespace

bool Haelt_Daten(const std::string& ordner) {
    using namespace files::detail;
    return !ordner.empty() && IsRegularFile(ResolvePath(JoinFolder(ordner, kKennDatei)));
}

bool Beschreibbar(const std::string& ordner) { return !files::detail::IsWriteProtected(ordner); }

std::string Datenordner_suchen(const std::string& programm_ordner) {
    const std::string orte[] = {files::CurrentFolder(), programm_ordner, files::Nutzer_Datenordner()};
    for (const std::string& ort : orte)
        if (Haelt_Daten(ort) && Beschreibbar(ort)) return ort;
    for (const std::string& ort : orte)
        if (Haelt_Daten(ort)) return ort;
    return {};
}

void Datenordner_fehlt(const std::string& programm_ordner) {
    const std::string hier = files::CurrentFolder(), nutzer = files::Nutzer_Datenordner();
    rt::MsgBox(
        std::string("Wendrasol findet seinen Datenordner nicht. Gesucht wurde im Ordner, in dem es gestartet wurde (") +
            hier + "), in seinem Programmordner (" + programm_ordner + ") und in Ihrem Datenordner (" + nutzer +
            "). Bitte starten Sie Wendrasol über seinen Eintrag „" + kMenueeintrag +
            "“ im Anwendungsmenü.\n\n"
            "Wendrasol cannot find its data folder. It looked in the folder it was started in (" +
            hier + "), in its program folder (" + programm_ordner + ") and in your data folder (" + nutzer +
            "). Please start Wendrasol from its entry \"" + kMenueeintrag + "\" in the applications menu.",
        rt::vbCritical, kProg_Titel);
}

void Nur_lesen_melden(const std::string& ordner) {
    const std::string nutzer = files::Nutzer_Datenordner();
    rt::MsgBox(std::string("Wendrasol arbeitet im Ordner ") + ordner +
                   ", in dem es nichts speichern kann: Einstellungen, Projekte und Ergebnisse dieser Sitzung gehen "
                   "verloren. Starten Sie Wendrasol über seinen Eintrag „" +
                   kMenueeintrag + "“ im Anwendungsmenü; er richtet Ihnen Ihren eigenen Datenordner ein (" + nutzer +
                   ").\n\n"
                   "Wendrasol works in the folder " +
                   ordner +
                   ", where it cannot save anything: settings, projects and results of this session are lost. "
                   "Start Wendrasol from its entry \"" +
                   kMenueeintrag + "\" in the applications menu; it sets up your own data folder (" + nutzer + ").",
               rt::vbExclamation, kProg_Titel);
}

}  // namespace shell
