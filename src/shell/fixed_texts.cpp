/*
 * Chooses between a German and an English text by the language code in the settings, and
 * capitalises the first letter of a UTF-8 text.
 */
#include "fixed_texts.h"

#include <algorithm>

#include "platform/runtime/text_functions.h"
#include "settings.h"

namespace shell {

// The code is upper-cased first, so "ger" also counts as German.
bool Programm_deutsch() { return rt::Upper(kparam.Sprache) == "GER"; }

std::string Deutsch_oder_Englisch(const std::string& deutsch, const std::string& englisch) {
    return Programm_deutsch() ? deutsch : englisch;
}

std::string Satzanfang(const std::string& text) {
    // The first letter with the bytes UTF-8 gives it.
    std::size_t laenge = 1;
    while (laenge < text.size() && (static_cast<unsigned char>(text[laenge]) & 0xC0) == 0x80) ++laenge;
    // An empty text gives "" here, because substr(0, 1) and the min keep both parts in range. For
    // "über" the loop takes 2 bytes, so the whole multi-byte first letter is upper-cased together.
    return rt::Upper(text.substr(0, laenge)) + text.substr(std::min(laenge, text.size()));
}

}  // namespace shell
