#pragma once
// The list texts of the heat-recovery dialog as a language file would give them.
#include "shell/language_texts.h"

namespace dialogs {

inline shell::Caption_Texte WRG_Listentexte() {
    shell::Caption_Texte t;
    t.Brennst1_Txt = "Heizöl";
    t.Brennst2_Txt = "Erdgas";
    t.Brennst3_Txt = "Holz";
    t.Brennst4_Txt = "Strom";
    t.Stufe4_1 = "alt";
    t.Stufe4_2 = "Standard";
    t.Stufe4_3 = "Niedertemp.";
    t.Stufe4_4 = "Brennwert";
    t.Stufe3_1 = "gering";
    t.Stufe3_2 = "mittel";
    t.Stufe3_3 = "hoch";
    return t;
}

}  // namespace dialogs
