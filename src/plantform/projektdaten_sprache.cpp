// The lists of the input form in the user's language, and the set-up that fills them with the captions.
#include <string>

#include "list_entries.h"
#include "plant/plant_lists.h"
#include "platform/runtime/text_functions.h"
#include "projektdaten.h"
#include "shell/language_texts.h"

namespace plantform {

using plant::Angebotstexte;
using plant::Liste;
using rt::Trim;
using shell::Caption_Texte;
using shell::texte;

// Einrichten calls this before the working state is read, so these two lists already hold entries
// when the record's texts are put back.
void Projektdaten::DT_Lamellen_Listen_fuellen() {
    Eintraege(DT_v_combo, Angebotstexte(Liste::DT_Verdampfer, texte));
    Eintraege(Lamm_AB_combo, Angebotstexte(Liste::Lamellen, texte));
}

// Einrichten calls this at the end, after Anpass_Sperre is cleared and the refrigerant catalogue
// list is built.
void Projektdaten::KaelteM_Combo1_fuellen() {
    Eintraege(KaelteM, Angebotstexte(Liste::Kaeltemittel, texte));
    Eintraege(Combo1, Angebotstexte(Liste::Expansion, texte));
}

// Eintraege only appends, so each list filled here gains its entries again on each call. Only
// Tempbereich is cleared first.
void Projektdaten::Sprache_Anpass() {
    const Caption_Texte& t = texte;
    Eintraege(Rechart_combo, Angebotstexte(Liste::Anlagentyp, t));
    // A blank plant type after the fill falls back to Rechart2_Txt.
    if (Trim(Rechart_combo.Text()).empty()) Rechart_combo.SetText(t.Rechart2_Txt);

    // The temperature range always starts over; the application-range rules narrow it later.
    Tempbereich.Clear();
    // The default text is set before the entries are added and set again if the text is blank
    // afterwards, so the range always shows Tempb_m6_Txt after a call.
    Tempbereich.SetText(t.Tempb_m6_Txt);
    Eintraege(Tempbereich, Angebotstexte(Liste::Temperaturbereich, t));
    if (Trim(Tempbereich.Text()).empty()) Tempbereich.SetText(t.Tempb_m6_Txt);

    Captions_setzen();
    Listen_fuellen();
    Heizseite_Captions();
    // These heating-side lists reuse the texts of Sprachlisten: the Stufe4 texts of AmbientT and
    // the Stufe3 texts of the size classes.
    Eintraege(Combo3_1, {t.Brennst1_Txt, t.Brennst2_Txt, t.Brennst3_Txt, t.Brennst4_Txt});
    Eintraege(Combo1_1, {t.Stufe4_1, t.Stufe4_2, t.Stufe4_3, t.Stufe4_4});
    Eintraege(Combo2_1, {t.Stufe3_1, t.Stufe3_2, t.Stufe3_3});
}

// Every other list keeps the text that the working state or the design gave it.
void Projektdaten::Listen_fuellen() {
    const Caption_Texte& t = texte;
    Eintraege(AnwendBereich, Angebotstexte(Liste::Anwendung, t));
    // vdsize and VFlsize get the same size list. Further down, RGartP and RGartL share one list,
    // and so do the two efficiency-class lists.
    for (ui::ComboBox* groesse : {&vdsize, &VFlsize}) Eintraege(*groesse, Angebotstexte(Liste::Groesse, t));
    // The condenser list is given plant::Gaskuehlerwort(t) as its extra word.
    Eintraege(Vfl_typ, Angebotstexte(Liste::Kondensator, t, plant::Gaskuehlerwort(t)));

    Eintraege(t_K_wasser, Angebotstexte(Liste::Vorlauf, t));
    Eintraege(dtVerfl, Angebotstexte(Liste::DT_Verfluessiger, t));
    Eintraege(tambient, Angebotstexte(Liste::Umgebungstemperatur, t));
    Eintraege(Leitungsdimension, Angebotstexte(Liste::Verdichterzahl, t));
    Eintraege(Verdichterbauart, Angebotstexte(Liste::Verdichterbauart, t));
    Eintraege(Anlagenart_Combo, Angebotstexte(Liste::Anlagenart, t));
    Eintraege(verdichter_typ, Angebotstexte(Liste::Verdichtertyp, t));
    Eintraege(AmbientT, Angebotstexte(Liste::Umgebung, t));
    Eintraege(RGart, Angebotstexte(Liste::Regelung, t));
    for (ui::ComboBox* regelung : {&RGartP, &RGartL})
        Eintraege(*regelung, Angebotstexte(Liste::Regelung_Pumpe_Luefter, t));
    Eintraege(WinterRGart, Angebotstexte(Liste::Winterregelung, t));
    for (ui::ComboBox* klasse : {&VERFL_Eff_combo, &VERDA_Eff_combo})
        Eintraege(*klasse, Angebotstexte(Liste::Effizienzklasse, t));
}

}  // namespace plantform
