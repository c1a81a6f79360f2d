// A load profile file as the annual-course dialog loads it.
#include <cstddef>
#include <cstdint>

#include "climate/climate_state.h"
#include "climate/load_profiles.h"
#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "shell/language_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    // The fuzz input becomes Profil1.prf in the scratch folder.
    fuzz::Write_file("Profil1.prf", data, size);
    // The profile text and the dialog's application area are the same words; Profil_laden runs
    // before Profil_lesen reads the fuzzed file.
    shell::texte.Profil1_Txt = "Gewerbekälte";
    climate::JahresGangModell dialog;
    dialog.AnwendBereich = "Gewerbekälte";
    climate::Profil_laden(dialog);
    climate::Profil_lesen(dialog, "Profil1.prf");
    return 0;
}
