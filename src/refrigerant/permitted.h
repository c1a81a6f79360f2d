#pragma once
// Which refrigerants this program calculates: the natural ones, a fact of their fluid.
#include <cstdint>
#include <string>

namespace refrigerant {

// The language texts of the refusal.
struct KM_Sprachtexte {
    std::string Sprache;           // language code: the message file is Sprache & ".dat"
    std::string Kaeltemittel_Cap;  // the caption word for "refrigerant"
    std::string Hinweis_Cap_61;    // element 61 of the hint texts
};

// 0 when the name (without a blank before it; in any case, trailing blanks aside) names a permitted refrigerant
// (Stofffakten::erlaubt); otherwise shows the refusal box in the language of `texte` and returns 1. Reads the
// message file of the language every time.
int16_t KM_erlaubt(const std::string& name, const KM_Sprachtexte& texte);

}  // namespace refrigerant
