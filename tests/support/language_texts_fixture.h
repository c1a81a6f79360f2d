#pragma once
// The texts of the two shipped languages, read from a folder that holds only the language files.
#include "shell/language_texts.h"

namespace testing_texts {

struct Sprachen {
    Sprachen();
    shell::Caption_Texte GER, ENG;
};

// Loaded once for the test program.
const Sprachen& Beide_Sprachen();

}  // namespace testing_texts
