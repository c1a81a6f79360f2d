#include "condenser_types.h"

#include "plant/plant_lists.h"
#include "shell/language_texts.h"

namespace rules {

using shell::texte;

Vfl_Nr Vfl_typ_Nr(const std::string& text) {
    using plant::Kondensator;
    const std::optional<int> eintrag = plant::Eintrag_des_Textes(plant::Liste::Kondensator, text, texte);
    if (!eintrag || *eintrag == static_cast<int>(Kondensator::Grundwort)) return kVflNone;
    const int gaskuehler = static_cast<int>(Kondensator::GasK_aussen);
    return static_cast<Vfl_Nr>(*eintrag >= gaskuehler ? *eintrag - gaskuehler + 1 : *eintrag + 1);
}

bool SecondFamily(const std::string& text) {
    return !texte.Vfl_Fam2_Txt.empty() && text.find(texte.Vfl_Fam2_Txt) != std::string::npos;
}

}  // namespace rules
