/*
 * Sets the five short pipe-line labels from the language code in the settings. The shared label
 * set is registered with the runtime's state reset.
 */
#include "line_abbreviations.h"

#include "platform/runtime/state_reset.h"
#include "platform/runtime/text_functions.h"
#include "shell/settings.h"

namespace dialogs {

using rt::Upper;
using shell::kparam;

Leitung_Kuerzel leitungKuerzel;
[[maybe_unused]] const bool registriert = rt::ResetsToDefault(leitungKuerzel);

// ESP shares the English set. Any code not listed, including an empty one, gets the last set.
void Leitung_Kurz_setz() {
    const std::string sprache = Upper(kparam.Sprache);
    if (sprache == "NDL")
        leitungKuerzel = {"EL", "ZL", "PL", "CL", "VL"};
    else if (sprache == "FRA")
        leitungKuerzel = {"TD", "TA", "TR", "LC", "LL"};
    else if (sprache == "ITA")
        leitungKuerzel = {"LE", "LA", "LS", "LC", "LL"};
    else if (sprache == "ENG" || sprache == "ESP")
        leitungKuerzel = {"EL", "SL", "DL", "CL", "LL"};
    else if (sprache == "POR")
        leitungKuerzel = {"LE", "LS", "LD", "LC", "LL"};
    else
        leitungKuerzel = {"EL", "SL", "DL", "KL", "FL"};
}

}  // namespace dialogs
