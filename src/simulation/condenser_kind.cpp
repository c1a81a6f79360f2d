#include "condenser_kind.h"

#include "shell/language_texts.h"

namespace simulation {

using shell::Caption_Texte;
using shell::texte;

Verfluessigerart Verfluessigerart_von(const std::string& Vfl_typ) {
    const Caption_Texte& t = texte;
    const std::string luft = t.Verfluessiger_Cap + " " + t.Vfl_Luft_Txt;
    const std::string familie2 = t.Vfl_Fam2_Txt + " " + t.Vfl_Luft_Txt;
    using enum Verfluessigerart;
    if (Vfl_typ == luft + " - Außenaufstellung") return LA;
    if (Vfl_typ == luft + " - Innenaufstellung") return LI;
    if (Vfl_typ == familie2 + " - Außenaufstellung") return FA;
    if (Vfl_typ == familie2 + " - Innenaufstellung") return FI;
    if (Vfl_typ == luft + "/adiabt") return LD;
    if (Vfl_typ == familie2 + "/adiabt") return FD;
    if (Vfl_typ == "Kühlturm") return KT;
    if (Vfl_typ == t.Vfl_Wasser_Txt) return W;
    if (Vfl_typ == t.Kaskade_Cap + " - Booster " + t.Direkt_Cap) return KB;
    if (Vfl_typ == t.Kaskade_Cap + " - " + t.Indirekt_Cap) return KI;
    return Andere;
}

}  // namespace simulation
