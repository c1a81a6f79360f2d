// The lists of the input form in the user's language, and the set-up that fills them with the captions.
#include <string>

#include "language_lists.h"
#include "list_entries.h"
#include "projektdaten.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"

namespace plantform {

using rt::Trim;
using shell::Caption_Texte;
using shell::texte;

void Projektdaten::DT_Lamellen_Listen_fuellen() {
    Zahlen(DT_v_combo, 3, 15, 1);
    Eintraege(Lamm_AB_combo, {"2", "3", "4", "7", "10", "12"});
}

void Projektdaten::KaelteM_Combo1_fuellen() {
    Eintraege(KaelteM, {"AMMONIAK", "CO2", "PROPAN", "PROPYLEN", "ETHAN", "ETHYLEN", "R1150", "R1270", "R170", "R290",
                        "R290_600", "R600a", "R717", "R723", "R744"});
    Eintraege(Combo1, Listen_der_Sprache(texte, texte.Verfluessiger_Cap).Combo1);
}

void Projektdaten::Sprache_Anpass() {
    const Caption_Texte& t = texte;
    const Sprachlisten listen = Listen_der_Sprache(t, t.Verfluessiger_Cap);
    Eintraege(Rechart_combo, listen.Rechart_combo);
    if (Trim(Rechart_combo.Text()).empty()) Rechart_combo.SetText(t.Rechart2_Txt);

    // The temperature range always starts over; the application-range rules narrow it later.
    Tempbereich.Clear();
    Tempbereich.SetText(t.Tempb_m6_Txt);
    Eintraege(Tempbereich, listen.Tempbereich);
    if (Trim(Tempbereich.Text()).empty()) Tempbereich.SetText(t.Tempb_m6_Txt);

    Captions_setzen();
    Listen_fuellen(listen);
    Heizseite_Captions();
    Eintraege(Combo3_1, {t.Brennst1_Txt, t.Brennst2_Txt, t.Brennst3_Txt, t.Brennst4_Txt});
    Eintraege(Combo1_1, {t.Stufe4_1, t.Stufe4_2, t.Stufe4_3, t.Stufe4_4});
    Eintraege(Combo2_1, {t.Stufe3_1, t.Stufe3_2, t.Stufe3_3});
}

// Every other list keeps the text that the working state or the design gave it.
void Projektdaten::Listen_fuellen(const Sprachlisten& listen) {
    Eintraege(AnwendBereich, listen.AnwendBereich);
    for (ui::ComboBox* groesse : {&vdsize, &VFlsize}) Eintraege(*groesse, listen.Groessen);
    Eintraege(Vfl_typ, listen.Vfl_typ);

    Zahlen(t_K_wasser, 44, -8, -2);
    Eintraege(dtVerfl, {"15", "12", "10", "8", "7", "6", "5", "4", "3", "2", "1", "0"});
    Zahlen(tambient, 54, 12, -1);
    Zahlen(Leitungsdimension, 1, 10, 1, " ");
    Eintraege(Verdichterbauart, listen.Verdichterbauart);
    Eintraege(Anlagenart_Combo, listen.Anlagenart_Combo);
    Eintraege(verdichter_typ, listen.verdichter_typ);
    Eintraege(AmbientT, listen.AmbientT);
    Eintraege(RGart, listen.RGart);
    for (ui::ComboBox* regelung : {&RGartP, &RGartL}) Eintraege(*regelung, listen.RGartP_L);
    Eintraege(WinterRGart, listen.WinterRGart);
    for (ui::ComboBox* klasse : {&VERFL_Eff_combo, &VERDA_Eff_combo})
        Eintraege(*klasse, {"A+", "A", "B", "C", "D", "E", "F"});
}

}  // namespace plantform
