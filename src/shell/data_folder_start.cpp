#include "data_folder_start.h"

#include "platform/files/file_queries.h"
#include "platform/files/helper_state.h"
#include "platform/files/path_resolution.h"
#include "platform/runtime/msgbox.h"
#include "startup.h"

namespace shell {

namespace {
constexpr const char* kKennDatei = "Caption.GER";
}  // namespace

bool Haelt_Daten(const std::string& ordner) {
    using namespace files::detail;
    return !ordner.empty() && IsRegularFile(ResolvePath(JoinFolder(ordner, kKennDatei)));
}

std::string Datenordner_suchen(const std::string& programm_ordner) {
    const std::string hier = files::CurrentFolder();
    if (Haelt_Daten(hier)) return hier;
    if (Haelt_Daten(programm_ordner) && !files::detail::IsWriteProtected(programm_ordner)) return programm_ordner;
    const std::string nutzer = files::Nutzer_Datenordner();
    return Haelt_Daten(nutzer) ? nutzer : std::string();
}

void Datenordner_fehlt(const std::string& programm_ordner) {
    const std::string hier = files::CurrentFolder(), nutzer = files::Nutzer_Datenordner();
    rt::MsgBox("Wendrasol findet seinen Datenordner nicht. Gesucht wurde im Ordner, in dem es gestartet wurde (" +
                   hier + "), in seinem Programmordner (" + programm_ordner + ") und im Datenordner des Benutzers (" +
                   nutzer + "). Bitte starten Sie Wendrasol über seinen Eintrag im Anwendungsmenü, mit scripts/run "
                   "oder in einem Ordner mit seinen Daten.\n\n"
                   "Wendrasol cannot find its data folder. It looked in the folder it was started in (" + hier +
                   "), in its program folder (" + programm_ordner + ") and in the user's data folder (" + nutzer +
                   "). Please start Wendrasol from its entry in the applications menu, with scripts/run or in a "
                   "folder that holds its data.",
               rt::vbCritical, kProg_Titel);
}

}  // namespace shell
