#include "line_abbreviations.h"

#include "shell/settings.h"
#include "shell/text_trim.h"

namespace dialogs {

using shell::Upper;
using shell::kparam;

Leitung_Kuerzel leitungKuerzel;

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
