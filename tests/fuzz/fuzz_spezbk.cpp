// The heat-recovery parameter file "SPEZBK.DAT": the defaults check before a read, the dialog's and the input
// form's read, the year simulation's two reads, and the dialog's write of what was read.
#include <cstddef>
#include <cstdint>

#include "dialogs/heat_recovery_file.h"
#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "shell/language_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    fuzz::Write_file(dialogs::SPEZBK_Datei, data, size);
    shell::Caption_Texte texte;
    texte.Brennst1_Txt = "Heizöl";
    texte.Brennst2_Txt = "Erdgas";
    texte.Brennst3_Txt = "Holzpellets";
    texte.Brennst4_Txt = "Strom";
    texte.Stufe4_2 = "Brennwertkessel";
    texte.Stufe3_2 = "mittel";
    dialogs::SPEZBK_Default(texte);
    const dialogs::SPEZBK_Felder felder = dialogs::SPEZBK_Felder_lesen();
    dialogs::SPEZBK_Waermetauscher_lesen();
    dialogs::SPEZBK_Brennstoffwerte_lesen();
    dialogs::SPEZBK_Felder_schreiben(felder, texte);
    dialogs::SPEZBK_Felder_lesen();
    return 0;
}
