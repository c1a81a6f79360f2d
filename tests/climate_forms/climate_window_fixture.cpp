/*
 * Prepares each climate window test and reads back what the windows wrote. Construction resets the
 * program state and starts the shell. Zeilen splits a file of the folder into decoded lines.
 * Bild_speichern grabs a window into a PNG.
 */
#include "climate_window_fixture.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <sstream>

#include "platform/runtime/cp1252.h"
#include "platform/runtime/state_reset.h"
#include "platform/ui/form.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace climate {

using shell::Programm_Start;
using shell::kparam_lesen;

KlimaFensterTest::KlimaFensterTest() {
    // The reset runs before Programm_Start and kparam_lesen, so the shell starts from fresh state.
    rt::ResetProgramState();
    Programm_Start();
    kparam_lesen();
}

std::vector<std::string> KlimaFensterTest::Zeilen(const std::string& name) const {
    std::vector<std::string> zeilen;
    if (!testing_files::Exists(folder / name)) return zeilen;
    std::istringstream in(testing_files::ReadBytes(folder / name));
    for (std::string z; std::getline(in, z);) {
        // getline keeps the CR of each CR LF pair; dropping it lets the lines compare equal to
        // Quoted items.
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(rt::AnsiToUtf8(z));
    }
    return zeilen;
}

void KlimaFensterTest::Bild_speichern(ui::Form& form, const std::string& name) {
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    EXPECT_TRUE(form.Window()->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name)));
}

}  // namespace climate
