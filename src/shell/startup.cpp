/*
 * Runs the start-up steps that need no window in a fixed order: the early settings read comes
 * before the language's texts are loaded.
 */
#include "startup.h"

#include "language_check.h"
#include "language_loaders.h"
#include "platform/runtime/msgbox.h"
#include "program_state.h"
#include "settings.h"

namespace shell {

void Programm_Start() {
    prog.Akt_Folder.clear();
    prog.Prog_Mode = "SIM";
    kparam_Kopf_lesen();
    Sprache_sichern();
    prog.CrLf = "\r\n";
    prog.Trenn = " : ";
    Texte_beim_Start_laden();
    rt::Prog_Titel = kProg_Titel;
    InfoTXT_laden();
}

}  // namespace shell
