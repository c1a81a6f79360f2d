/*
 * Maps a plant-type choice to its seasonal method. It also takes the five composite method texts
 * out of the plant-type list.
 */
#include "seasonal_method.h"

#include <algorithm>

#include "plant/plant_lists.h"
#include "shell/language_texts.h"

namespace simulation {

using shell::Caption_Texte;

std::array<std::string, 5> Verfahrenstexte(const Caption_Texte& t) {
    const std::vector<std::string> typen = plant::Listentexte(plant::Liste::Anlagentyp, t);
    const auto erster = static_cast<std::size_t>(plant::Anlagentyp::Methode_VDI);
    std::array<std::string, 5> verfahren;
    // The five texts are copied from the list position of Methode_VDI onward. The list must
    // therefore hold at least five entries from there.
    std::copy(typen.begin() + erster, typen.begin() + erster + verfahren.size(), verfahren.begin());
    return verfahren;
}

SeasonalMethod Methode_der_Anlagenart(const plant::Wahl& Rechart_combo) {
    using enum plant::Anlagentyp;
    using plant::Anwendung;
    using plant::Temperaturbereich;
    const plant::Wahl& T = Rechart_combo;
    if (T == Methode_VDI) return {"ESEER", 0, std::nullopt, std::nullopt};
    if (T == SEPR_Profil7_p4) return {"SEPR", 1, Anwendung::Profil7, Temperaturbereich::Tempb_p4};
    if (T == SEPR_Profil7_m6) return {"SEPR", 1, Anwendung::Profil7, Temperaturbereich::Tempb_m6};
    if (T == SEPR_Profil7_m28) return {"SEPR", 1, Anwendung::Profil7, Temperaturbereich::Tempb_m28};
    if (T == SEER_Profil3) return {"SEER", 1, Anwendung::Profil3, Temperaturbereich::Tempb_p10};
    // Types without a fixed range fall back as follows: Rechart1 and Rechart5 give SEER, and any
    // other type gives SEPR.
    if (T == Rechart1 || T == Rechart5) return {"SEER", 1, {}, {}};
    return {"SEPR", 1, {}, {}};
}

}  // namespace simulation
