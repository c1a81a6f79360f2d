/*
 * Gives each dialog test a fixed starting program state (German texts, EUR, a set version and
 * title) and saves pictures of dialogs under the test output folder.
 */
#include "dialog_test_folder.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "platform/runtime/msgbox.h"
#include "platform/runtime/state_reset.h"
#include "shell/language_loaders.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace dialogs {

using shell::Texte_beim_Start_laden;
using shell::kparam;
using shell::prog;

// The state is reset before anything is set, so values left by an earlier test cannot reach the
// texts loaded last.
DialogTestFolder::DialogTestFolder() {
    rt::ResetProgramState();
    kparam.Sprache = "GER";
    kparam.Waehrung = "EUR";
    kparam.Prog_Version = "10.01.1";
    prog.Trenn = " : ";
    rt::Prog_Titel = "Dovo Wendrasol";
    Texte_beim_Start_laden();
}

// Creates the output folder first, since the save fails if the folder is missing.
void DialogTestFolder::Bild_speichern(ui::Form& form, const std::string& name) {
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    form.Window()->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name));
}

}  // namespace dialogs
