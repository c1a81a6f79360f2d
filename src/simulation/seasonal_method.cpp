#include "seasonal_method.h"

#include <algorithm>

#include "plant/plant_lists.h"
#include "shell/language_texts.h"

namespace simulation {

using shell::Caption_Texte;
using shell::texte;

std::array<std::string, 5> Verfahrenstexte(const Caption_Texte& t) {
    const std::vector<std::string> typen = plant::Listentexte(plant::Liste::Anlagentyp, t);
    const auto erster = static_cast<std::size_t>(plant::Anlagentyp::Methode_VDI);
    std::array<std::string, 5> verfahren;
    std::copy(typen.begin() + erster, typen.begin() + erster + verfahren.size(), verfahren.begin());
    return verfahren;
}

SeasonalMethod Methode_der_Anlagenart(const std::string& Rechart_combo) {
    const Caption_Texte& t = texte;
    const std::string& T = Rechart_combo;
    const std::array<std::string, 5> verfahren = Verfahrenstexte(t);
    if (T == verfahren[0]) return {"ESEER", 0, std::nullopt, std::nullopt};
    const std::string* bereiche[] = {&t.Tempb_p4_Txt, &t.Tempb_m6_Txt, &t.Tempb_m28_Txt};
    for (int i = 0; i < 3; ++i)
        if (T == verfahren[i + 1]) return {"SEPR", 1, t.Profil7_Txt, *bereiche[i]};
    if (T == verfahren[4]) return {"SEER", 1, t.Profil3_Txt, t.Tempb_p10_Txt};
    if (T == t.Rechart1_Txt || T == "Gewerbe-Klima-Prozesskälteanlagen AC (DX)") return {"SEER", 1, {}, {}};
    return {"SEPR", 1, {}, {}};
}

}  // namespace simulation
