// The files of a language: the input as each caption file, the protocol texts, both help files, the record
// help file and the about file, loaded as the start-up and the start screen load them.
#include <cstddef>
#include <cstdint>

#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "refrigerant/permitted.h"
#include "shell/about_box.h"
#include "shell/help_texts.h"
#include "shell/language_loaders.h"
#include "shell/settings.h"
#include "shell/text_handover.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    for (const char* datei : {"Caption.GER", "DrawCap.GER", "SoleCapt.GER", "VerbCapt.GER", "HEATCAP.GER", "HXCapt.GER",
                              "AirCoCap.GER", "PEDcap.GER", "TalvCap.GER", "infoTXT.GER", "Simhelp.GER",
                              "Simhelp2.GER", "Helvarin.GER", "GER.dat"})
        fuzz::Write_file(datei, data, size);
    shell::kparam.Sprache = "GER";
    shell::Texte_beim_Start_laden();
    shell::InfoTXT_laden();
    shell::Simhilfe_lesen("Simhelp.GER");
    shell::Hilfetext_laden();
    shell::Info_Box_zeigen();
    refrigerant::KM_erlaubt("R22", shell::KM_Sprachtexte_jetzt());
    shell::CO2_Caption(1);
    shell::CO2_Caption(0);
    return 0;
}
