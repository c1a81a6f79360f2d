/*
 * Resets the runtime's program-wide state, then sets the separator, line ending, language,
 * currency, version and title that the start-up provides, before the start-up texts are loaded.
 */
#include "program_start.h"

#include "platform/runtime/msgbox.h"
#include "platform/runtime/state_reset.h"
#include "shell/language_loaders.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace testing_program {

void Neu_beginnen(const std::string& sprache) {
    rt::ResetProgramState();
    shell::prog.Trenn = " : ";
    shell::prog.CrLf = "\r\n";
    shell::kparam.Sprache = sprache;
    shell::kparam.Waehrung = "EUR";
    shell::kparam.Prog_Version = "10.01.1";
    rt::Prog_Titel = "Dovo Wendrasol";
    shell::Texte_beim_Start_laden();
}

}  // namespace testing_program
