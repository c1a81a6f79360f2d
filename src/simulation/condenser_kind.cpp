#include "condenser_kind.h"

#include "plant/plant_lists.h"
#include "shell/language_texts.h"

namespace simulation {

Verfluessigerart Verfluessigerart_von(const plant::Wahl& Vfl_typ) {
    using K = plant::Kondensator;
    const bool gaskuehler = plant::Gaskuehlerwort(shell::texte);
    using enum Verfluessigerart;
    if (Vfl_typ == (gaskuehler ? K::GasK_aussen : K::Luft_aussen)) return LA;
    if (Vfl_typ == (gaskuehler ? K::GasK_innen : K::Luft_innen)) return LI;
    if (Vfl_typ == (gaskuehler ? K::GasK_adiabat : K::Luft_adiabat)) return LD;
    if (Vfl_typ == K::Fam2_aussen) return FA;
    if (Vfl_typ == K::Fam2_innen) return FI;
    if (Vfl_typ == K::Fam2_adiabat) return FD;
    if (Vfl_typ == K::Kuehlturm) return KT;
    if (Vfl_typ == K::Wasser) return W;
    if (Vfl_typ == K::Booster) return KB;
    if (Vfl_typ == K::Kaskade) return KI;
    return Andere;
}

}  // namespace simulation
