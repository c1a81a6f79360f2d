/*
 * Copies the German and English files of nine caption stems into a temporary folder that holds
 * only them, and loads the texts of both languages; Beide_Sprachen gives every test that one
 * shared instance.
 */
#include "language_texts_fixture.h"

#include <filesystem>

#include "shell/language_loaders.h"
#include "temp_folder.h"

namespace testing_texts {

Sprachen::Sprachen() {
    testing_files::TempFolder ordner;
    for (const char* stamm : {"Caption", "VerbCapt", "SoleCapt", "HXCapt", "AirCoCap", "TalvCap", "HEATCAP", "DrawCap",
                              "PEDcap"})
        for (const char* code : {"GER", "ENG"}) {
            const std::string name = std::string(stamm) + "." + code;
            // Each stem is copied with both codes: nine stems and two codes make eighteen files.
            std::filesystem::copy_file(std::string(WENDRASOL_DATA_DIR) + "/" + name, ordner / name);
        }
    GER = shell::Texte_der_Sprache("GER");
    ENG = shell::Texte_der_Sprache("ENG");
}

const Sprachen& Beide_Sprachen() {
    // A function-local static is built on the first call only, and C++ makes that first build
    // thread-safe.
    static const Sprachen sprachen;
    return sprachen;
}

}  // namespace testing_texts
