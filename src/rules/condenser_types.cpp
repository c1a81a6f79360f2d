/*
 * Turns a condenser-type choice into its list number, with gas-cooler entries sharing the numbers
 * of the first types, and checks a text for the second family's word.
 */
#include "condenser_types.h"

#include "plant/plant_lists.h"
#include "shell/language_texts.h"

namespace rules {

using shell::texte;

Vfl_Nr Vfl_typ_Nr(const plant::Wahl& typ) {
    using plant::Kondensator;
    if (!typ.Ist_Eintrag() || typ == Kondensator::Grundwort) return kVflNone;
    const int gaskuehler = static_cast<int>(Kondensator::GasK_aussen);
    // Entries from GasK_aussen on restart at 1, so GasK_aussen gives kAirOutdoor.
    return static_cast<Vfl_Nr>(typ.eintrag >= gaskuehler ? typ.eintrag - gaskuehler + 1 : typ.eintrag + 1);
}

bool SecondFamily(const std::string& text) {
    // An empty family word would be found in every text.
    return !texte.Vfl_Fam2_Txt.empty() && text.find(texte.Vfl_Fam2_Txt) != std::string::npos;
}

}  // namespace rules
