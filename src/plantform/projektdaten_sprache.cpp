// The lists of the input form in the user's language, and the set-up that fills them with the captions.
#include <string>

#include "list_entries.h"
#include "projektdaten.h"
#include "platform/runtime/text_functions.h"
#include "rules/condenser_types.h"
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
    Eintraege(Combo1, {texte.Verdampf1_Txt, texte.Verdampf2_Txt, "Teilüberflutete Verdampfung", texte.Verdampf4_Txt});
}

void Projektdaten::Sprache_Anpass() {
    const Caption_Texte& t = texte;
    Eintraege(Rechart_combo, {t.Rechart1_Txt, t.Rechart2_Txt, t.Rechart3_Txt, t.Rechart4_Txt,
                              "Gewerbe-Klima-Prozesskälteanlagen AC (DX)", t.Rechart6_Txt});
    if (Trim(Rechart_combo.Text()).empty()) Rechart_combo.SetText(t.Rechart2_Txt);

    // The temperature range always starts over; the application-range rules narrow it later.
    Tempbereich.Clear();
    Tempbereich.SetText(t.Tempb_m6_Txt);
    Eintraege(Tempbereich, {t.Tempb_p4_Txt, t.Tempb_m6_Txt, t.Tempb_m28_Txt, t.Tempb_m40_Txt});
    if (Trim(Tempbereich.Text()).empty()) Tempbereich.SetText(t.Tempb_m6_Txt);

    Captions_setzen();
    Listen_fuellen();
    Heizseite_Captions();
    Eintraege(Combo3_1, {t.Brennst1_Txt, t.Brennst2_Txt, t.Brennst3_Txt, t.Brennst4_Txt});
    Eintraege(Combo1_1, {t.Stufe4_1, t.Stufe4_2, t.Stufe4_3, t.Stufe4_4});
    Eintraege(Combo2_1, {t.Stufe3_1, t.Stufe3_2, t.Stufe3_3});
}

// Every other list keeps the text that the working state or the design gave it.
void Projektdaten::Listen_fuellen() {
    const Caption_Texte& t = texte;
    Eintraege(AnwendBereich, {t.Profil1_Txt, t.Profil2_Txt, t.Profil3_Txt, t.Profil4_Txt, t.Profil6_Txt, t.Profil7_Txt,
                              t.Profil20_Txt, t.Profil21_Txt});
    for (ui::ComboBox* groesse : {&vdsize, &VFlsize}) Eintraege(*groesse, {t.Stufe3_1, t.Stufe3_2, t.Stufe3_3});

    for (const std::string& typ : rules::Vfl_typ_Eintraege(t.Verfluessiger_Cap)) Vfl_typ.AddItem(typ);

    Zahlen(t_K_wasser, 44, -8, -2);
    Eintraege(dtVerfl, {"15", "12", "10", "8", "7", "6", "5", "4", "3", "2", "1", "0"});
    Zahlen(tambient, 54, 12, -1);
    Zahlen(Leitungsdimension, 1, 10, 1, " ");
    Eintraege(Verdichterbauart, {t.VerdBauart1_Txt, t.VerdBauart2_Txt, t.VerdBauart3_Txt});
    Eintraege(Anlagenart_Combo, {t.Anlagenart1_Cap + " - " + t.Standard_Cap, t.Anlagenart23_Cap + " - " + t.Einstufig_Cap,
                                 t.Anlagenart23_Cap + " - " + t.Zweistufig_Cap});
    Eintraege(verdichter_typ, {t.VerdTyp1_Txt, "Rollkolben", "Scroll", t.VerdTyp2_Txt, "Turbo"});
    Eintraege(AmbientT, {t.Stufe4_1, t.Stufe4_2, t.Stufe4_3, t.Stufe4_4});
    Eintraege(RGart, {t.RGart2_Txt, t.RGart4_Txt, t.RGart5_Txt, t.RGart3_Txt});
    for (ui::ComboBox* regelung : {&RGartP, &RGartL}) Eintraege(*regelung, {t.RGart2_Txt, t.RGart3_Txt});
    Eintraege(WinterRGart, {"43 °C", "38 °C", "35 °C", "32 °C", "28 °C", "25 °C", "22 °C", "18 °C", "15 °C", "12 °C",
                            "10 °C", t.WinterRG_ohne_Txt});
    for (ui::ComboBox* klasse : {&VERFL_Eff_combo, &VERDA_Eff_combo})
        Eintraege(*klasse, {"A+", "A", "B", "C", "D", "E", "F"});
}

}  // namespace plantform
