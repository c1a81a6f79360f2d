// The lists of the input form in the user's language, and the set-up that fills them with the captions.
#include <string>

#include "list_entries.h"
#include "plant/plant_lists.h"
#include "projektdaten.h"
#include "shell/language_texts.h"

namespace inputform {

using plant::Angebotstexte;
using plant::Liste;
using shell::Caption_Texte;
using shell::texte;

void Projektdaten::DT_Lamellen_Listen_fuellen() {
    Eintraege(DT_v_combo, Angebotstexte(Liste::DT_Verdampfer, texte));
    Eintraege(Lamm_AB_combo, Angebotstexte(Liste::Lamellen, texte));
}

void Projektdaten::KaelteM_Combo1_fuellen() {
    Eintraege(KaelteM, Angebotstexte(Liste::Kaeltemittel, texte));
    Eintraege(Combo1, Angebotstexte(Liste::Expansion, texte));
}

void Projektdaten::Sprache_Anpass() {
    const Caption_Texte& t = texte;
    Eintraege(Rechart_combo, Angebotstexte(Liste::Anlagentyp, t));
    Captions_setzen();
    Listen_fuellen();
    Heizseite_Captions();
    Eintraege(Combo3_1, {t.Brennst1_Txt, t.Brennst2_Txt, t.Brennst3_Txt, t.Brennst4_Txt});
    Eintraege(Combo1_1, {t.Stufe4_1, t.Stufe4_2, t.Stufe4_3, t.Stufe4_4});
    Eintraege(Combo2_1, {t.Stufe3_1, t.Stufe3_2, t.Stufe3_3});
}

// Every other list keeps the text that the working state or the design gave it. The lists the rules build (the
// temperature ranges, the condenser types, the cooling-water temperatures) follow the plant when the form shows it.
void Projektdaten::Listen_fuellen() {
    const Caption_Texte& t = texte;
    Eintraege(AnwendBereich, Angebotstexte(Liste::Anwendung, t));
    for (ui::ComboBox* groesse : {&vdsize, &VFlsize}) Eintraege(*groesse, Angebotstexte(Liste::Groesse, t));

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

}  // namespace inputform
