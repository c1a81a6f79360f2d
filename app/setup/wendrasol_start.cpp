// Wendrasol-start: starts Wendrasol in the user's own data folder. A system-wide installation keeps the
// program and the shipped data read-only beside this starter; each start first brings the user's folder
// up to date with them (missing files copied, newer reference data refreshed, the user's files kept).
#include <iostream>

#include "platform/files/file_queries.h"
#include "platform/system/process_start.h"
#include "setup/install_display.h"
#include "setup/installer_folders.h"
#include "setup/user_data_folder.h"

namespace {

// What goes wrong while the data folder is brought up to date goes to the error output.
struct Fehlerausgabe : setup::Installations_Anzeige {
    void Log(const std::string& zeile) override { std::cerr << "Wendrasol-start: " << zeile << '\n'; }
};

}  // namespace

int main() {
    const setup::Setup_Quelle quelle = setup::Setup_Quelle_finden(sys::Eigener_Ordner());
    const std::string ordner = files::Nutzer_Datenordner();
    Fehlerausgabe ausgabe;
    if (ordner.empty() || !setup::Datenordner_abgleichen(quelle.Ordner, ordner, ausgabe)) {
        ausgabe.Log("no data folder for Wendrasol (" + ordner + "); set HOME or WENDRASOL_HOME.");
        return 1;
    }
    sys::Programm_ausfuehren(quelle.Programm, ordner);
    ausgabe.Log(quelle.Programm + ":  Program not started.");
    return 1;
}
