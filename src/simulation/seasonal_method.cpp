#include "seasonal_method.h"

#include "shell/language_texts.h"

namespace simulation {

using shell::Caption_Texte;
using shell::texte;

SeasonalMethod Methode_der_Anlagenart(const std::string& Rechart_combo) {
    const Caption_Texte& t = texte;
    const std::string& T = Rechart_combo;
    if (T == t.Methode_VDI_Txt + " VDI 2067") return {"ESEER", 0, std::nullopt, std::nullopt};
    for (const std::string* bereich : {&t.Tempb_p4_Txt, &t.Tempb_m6_Txt, &t.Tempb_m28_Txt})
        if (T == t.Berechnung_Cap + " SEPR " + t.Profil7_Txt + " " + *bereich)
            return {"SEPR", 1, t.Profil7_Txt, *bereich};
    if (T == t.Berechnung_Cap + " SEER " + " " + t.Profil3_Txt) return {"SEER", 1, t.Profil3_Txt, t.Tempb_p10_Txt};
    if (T == t.Rechart1_Txt || T == "Gewerbe-Klima-Prozesskälteanlagen AC (DX)") return {"SEER", 1, {}, {}};
    return {"SEPR", 1, {}, {}};
}

}  // namespace simulation
