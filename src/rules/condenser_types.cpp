#include "condenser_types.h"

#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"

namespace rules {

using shell::texte;

std::array<std::string, 10> Vfl_typ_Eintraege(const std::string& Verfluessiger_Wort) {
    return Vfl_typ_Eintraege(texte, Verfluessiger_Wort);
}

std::array<std::string, 10> Vfl_typ_Eintraege(const shell::Caption_Texte& t, const std::string& Verfluessiger_Wort) {
    const std::string luft = " " + t.Vfl_Luft_Txt;
    return {Verfluessiger_Wort + luft + " - Außenaufstellung", Verfluessiger_Wort + luft + " - Innenaufstellung",
            Verfluessiger_Wort + luft + "/adiabt",             t.Vfl_Fam2_Txt + luft + " - Außenaufstellung",
            t.Vfl_Fam2_Txt + luft + " - Innenaufstellung",      t.Vfl_Fam2_Txt + luft + "/adiabt",
            "Kühlturm",                                          t.Vfl_Wasser_Txt,
            t.Kaskade_Cap + " - Booster " + t.Direkt_Cap,        t.Kaskade_Cap + " - " + t.Indirekt_Cap};
}

Vfl_Nr Vfl_typ_Nr(const std::string& text) {
    const std::string typ = rt::Trim(text);
    for (const std::string* wort : {&texte.Verfluessiger_Cap, &texte.Caption_14_Start, &texte.GasK_Cap}) {
        const std::array<std::string, 10> eintraege = Vfl_typ_Eintraege(*wort);
        for (std::size_t i = 0; i < eintraege.size(); ++i)
            if (typ == eintraege[i]) return static_cast<Vfl_Nr>(i + 1);
    }
    return kVflNone;
}

bool SecondFamily(const std::string& text) {
    return !texte.Vfl_Fam2_Txt.empty() && text.find(texte.Vfl_Fam2_Txt) != std::string::npos;
}

}  // namespace rules
