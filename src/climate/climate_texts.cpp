/*
 * Builds a fresh KlimaTexte at each call by copying from shell::texte and shell::kparam. A change
 * of language therefore shows in the next call and not in copies already taken.
 */
#include "climate/climate_texts.h"

#include "shell/language_texts.h"
#include "shell/settings.h"

namespace climate {

KlimaTexte Klimatexte() {
    const shell::Caption_Texte& t = shell::texte;
    KlimaTexte k;
    // Month numbers 1 to 12 go into places 0 to 11.
    for (int m = 1; m <= 12; ++m) k.Monatsnamen[m - 1] = t.Monat_Txt(m);
    k.Profil_Txt = {t.Profil1_Txt, t.Profil2_Txt, t.Profil3_Txt, t.Profil4_Txt,
                    t.Profil5_Txt, t.Profil6_Txt, t.Profil7_Txt};
    k.Profil20_Txt = t.Profil20_Txt;
    k.Profil21_Txt = t.Profil21_Txt;
    k.Benutzer_Cap = t.Benutzer_Cap;
    // Each head joins the temperature or load caption with the caption of its level, and for the
    // temperatures also with the hour and the unit.
    k.Jahresgang_Spalten = {t.Temperatur_Cap + " " + t.AirCoCap_35 + " (15:00) /[°C]",
                            t.Temperatur_Cap + " " + t.AirCoCap_85 + " (5:00) /[°C]",
                            t.Kaelteleistung_Cap + " " + t.AirCoCap_35 + " /[%]",
                            t.Kaelteleistung_Cap + " " + t.AirCoCap_85 + " /[%]"};
    k.Sprache = shell::kparam.Sprache;
    return k;
}

}  // namespace climate
