/*
 * Fills a Sprachlisten from one language's caption texts, one braced list per member in the
 * struct's order. Each entry keeps its position across languages, so entry k means the same thing
 * in each. Some entries are fixed strings that are the same whatever the texts, such as several
 * compressor types and the winter-control temperatures. The ten condenser types come from
 * rules::Vfl_typ_Eintraege with the given condenser word.
 */
#include "language_lists.h"

#include "rules/condenser_types.h"

namespace plantform {

Sprachlisten Listen_der_Sprache(const shell::Caption_Texte& t, const std::string& Verfluessiger_Wort) {
    const std::array<std::string, 10> kondensatoren = rules::Vfl_typ_Eintraege(t, Verfluessiger_Wort);
    // The braces are matched to the members of Sprachlisten by position, so moving a line fills
    // the wrong list.
    return {
        {t.Rechart1_Txt, t.Rechart2_Txt, t.Rechart3_Txt, t.Rechart4_Txt, "Gewerbe-Klima-Prozesskälteanlagen AC (DX)",
         t.Rechart6_Txt},
        {t.Tempb_p4_Txt, t.Tempb_m6_Txt, t.Tempb_m28_Txt, t.Tempb_m40_Txt},
        {t.Profil1_Txt, t.Profil2_Txt, t.Profil3_Txt, t.Profil4_Txt, t.Profil6_Txt, t.Profil7_Txt, t.Profil20_Txt,
         t.Profil21_Txt},
        {t.Stufe3_1, t.Stufe3_2, t.Stufe3_3},
        {kondensatoren.begin(), kondensatoren.end()},
        {t.VerdBauart1_Txt, t.VerdBauart2_Txt, t.VerdBauart3_Txt},
        {t.Anlagenart1_Cap + " - " + t.Standard_Cap, t.Anlagenart23_Cap + " - " + t.Einstufig_Cap,
         t.Anlagenart23_Cap + " - " + t.Zweistufig_Cap},
        {t.VerdTyp1_Txt, "Rollkolben", "Scroll", t.VerdTyp2_Txt, "Turbo"},
        {t.Stufe4_1, t.Stufe4_2, t.Stufe4_3, t.Stufe4_4},
        {t.RGart2_Txt, t.RGart4_Txt, t.RGart5_Txt, t.RGart3_Txt},
        {t.RGart2_Txt, t.RGart3_Txt},
        {"43 °C", "38 °C", "35 °C", "32 °C", "28 °C", "25 °C", "22 °C", "18 °C", "15 °C", "12 °C", "10 °C",
         t.WinterRG_ohne_Txt},
        {t.Verdampf1_Txt, t.Verdampf2_Txt, "Teilüberflutete Verdampfung", t.Verdampf4_Txt},
    };
}

}  // namespace plantform
