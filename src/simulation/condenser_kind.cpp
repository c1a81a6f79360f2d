/*
 * Maps the condenser list entry to its type. From that type it derives whether the cooling-water
 * box holds an upper stage, and which boxes feed the condensing temperature.
 */
#include "condenser_kind.h"

#include "plant/plant_lists.h"

namespace simulation {

Verfluessigerart Verfluessigerart_von(const plant::Wahl& Vfl_typ) {
    using K = plant::Kondensator;
    using enum Verfluessigerart;
    // Each pair maps the condenser entry and the gas-cooler entry of the same placement to one
    // type.
    if (Vfl_typ == K::Luft_aussen || Vfl_typ == K::GasK_aussen) return LA;
    if (Vfl_typ == K::Luft_innen || Vfl_typ == K::GasK_innen) return LI;
    if (Vfl_typ == K::Luft_adiabat || Vfl_typ == K::GasK_adiabat) return LD;
    if (Vfl_typ == K::Fam2_aussen) return FA;
    if (Vfl_typ == K::Fam2_innen) return FI;
    if (Vfl_typ == K::Fam2_adiabat) return FD;
    if (Vfl_typ == K::Kuehlturm) return KT;
    if (Vfl_typ == K::Wasser) return W;
    if (Vfl_typ == K::Booster) return KB;
    if (Vfl_typ == K::Kaskade) return KI;
    // Any entry not matched above, the empty item included, becomes Andere.
    return Andere;
}

bool Obere_Stufe(const plant::Anlage& a) {
    const Verfluessigerart art = Verfluessigerart_von(a.Vfl_typ);
    // A water-cooled condenser counts as an upper stage only when the plant flags its
    // cooling-water box as condensing.
    return art == Verfluessigerart::KB || art == Verfluessigerart::KI ||
           (art == Verfluessigerart::W && a.t_K_wasser_Verfluessigung);
}

std::vector<plant::Ort> Boxen_der_Verfluessigung(const plant::Anlage& a) {
    using enum Verfluessigerart;
    using plant::Anlage;
    switch (Verfluessigerart_von(a.Vfl_typ)) {
    case KB: return {&Anlage::t_K_wasser};
    case W:
    case KI: return {&Anlage::t_K_wasser, &Anlage::dtVerfl};
    case LI:
    case FI: return {&Anlage::tambient, &Anlage::dtVerfl};
    // Outdoor, adiabatic, cooling-tower and Andere types read only the condenser difference.
    default: return {&Anlage::dtVerfl};
    }
}

}  // namespace simulation
