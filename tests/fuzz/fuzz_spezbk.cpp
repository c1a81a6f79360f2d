// The heat-recovery parameter file "SPEZBK.DAT": the defaults check before a read, the dialog's and the input
// form's read, the year simulation's two reads, and the dialog's write of what was read.
#include <cstddef>
#include <cstdint>

#include "dialogs/heat_recovery_file.h"
#include "fuzz_folder.h"
#include "heat_recovery_texts.h"
#include "platform/runtime/state_reset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    fuzz::Write_file(dialogs::SPEZBK_Datei, data, size);
    const shell::Caption_Texte texte = dialogs::WRG_Listentexte();
    dialogs::SPEZBK_Default(texte);
    const dialogs::SPEZBK_Felder felder = dialogs::SPEZBK_Felder_lesen();
    dialogs::SPEZBK_Waermetauscher_lesen();
    dialogs::SPEZBK_Brennstoffwerte_lesen();
    dialogs::SPEZBK_Felder_schreiben(felder, texte);
    dialogs::SPEZBK_Felder_lesen();
    return 0;
}
