#pragma once
// Which refrigerants this program calculates: the natural ones.
#include <cstdint>
#include <string>

namespace refrigerant {

// The language texts of the refusal.
struct KM_Sprachtexte {
    std::string Sprache;           // language code: the message file is Sprache & ".dat"
    std::string Kaeltemittel_Cap;  // the caption word for "refrigerant"
    std::string Hinweis_Cap_61;    // element 61 of the hint texts
};

// 0 when the name (in capitals, without trailing blanks) is one of the permitted refrigerants;
// otherwise shows the refusal box in the language of `texte` and returns 1. Reads the message file of the
// language every time.
int16_t KM_erlaubt(const std::string& name, const KM_Sprachtexte& texte);

}  // namespace refrigerant
