#include "dialog_test_folder.h"

#include <QDir>
#include <QPixmap>

#include "dialogs/plant_form_link.h"
#include "platform/runtime/msgbox.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace dialogs {

using shell::Texte_beim_Start_laden;
using shell::kparam;
using shell::prog;
using shell::texte;

Eingabe_Ersatz::Eingabe_Ersatz() : ui::Form("Projektdaten") {}

DialogTestFolder::DialogTestFolder() {
    kparam = {};
    texte = {};
    prog = {};
    kparam.Sprache = "GER";
    kparam.Waehrung = "EUR";
    kparam.Prog_Version = "10.01.1";
    prog.Trenn = " : ";
    rt::Prog_Titel = "Dovo Wendrasol";
    Texte_beim_Start_laden();
    eingabe.Load();
    projektdaten = {&eingabe, &eingabe.Q_heat, &eingabe.T_heat};
}

DialogTestFolder::~DialogTestFolder() {
    projektdaten = {};
    eingabe.Unload();
}

void DialogTestFolder::Bild_speichern(ui::Form& form, const std::string& name) {
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    form.Window()->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name));
}

}  // namespace dialogs
