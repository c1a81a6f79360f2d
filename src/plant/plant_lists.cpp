/*
 * Builds the texts of every plant list from the captions of one language. It also gives the places
 * the input form offers and converts a choice to its text and back. Listentexte is the one source
 * of the texts: Angebot, Angebotstexte, Text, Eintrag_des_Textes and Wahl_des_Textes all rebuild a
 * list through it. Its order of texts must therefore match the entry enums of plant_lists.h. A
 * text that is not found in the current language is looked up again with the German list words.
 */
#include "plant_lists.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "platform/runtime/text_functions.h"

namespace plant {

using shell::Caption_Texte;

namespace {

// Counts from von to bis inclusive, upwards or downwards by the sign of schritt, and puts vor
// before each number. For example, Zahlen(44, -8, -2) gives "44", "42", ... "-8", which is 27
// texts, and Zahlen(1, 10, 1, " ") gives " 1" to " 10".
std::vector<std::string> Zahlen(int von, int bis, int schritt, const std::string& vor = "") {
    std::vector<std::string> liste;
    for (int z = von; schritt > 0 ? z <= bis : z >= bis; z += schritt) liste.push_back(vor + std::to_string(z));
    return liste;
}

// The condenser types with the condenser word given for the first family.
std::vector<std::string> Kondensatoren(const Caption_Texte& t, const std::string& wort) {
    // The air word carries its leading blank, so it joins the condenser word directly.
    const std::string luft = " " + t.Vfl_Luft_Txt;
    const shell::Listenwoerter& w = t.Listenwort;
    // The ten places follow Kondensator from Luft_aussen to Kaskade; only the first three depend
    // on wort.
    return {wort + luft + w.Aussen,         wort + luft + w.Innen,
            wort + luft + "/adiabt",        t.Vfl_Fam2_Txt + luft + w.Aussen,
            t.Vfl_Fam2_Txt + luft + w.Innen, t.Vfl_Fam2_Txt + luft + "/adiabt",
            w.Kuehlturm,                     t.Vfl_Wasser_Txt,
            t.Kaskade_Cap + " - Booster " + t.Direkt_Cap, t.Kaskade_Cap + " - " + t.Indirekt_Cap};
}

std::vector<std::string> Kondensatorliste(const Caption_Texte& t) {
    std::vector<std::string> liste = Kondensatoren(t, t.Caption_14_Start);
    const std::vector<std::string> gaskuehler = Kondensatoren(t, t.GasK_Cap);
    // Only the first three gas-cooler texts are added, the air types, which become places 10 to 12
    // (GasK_aussen to GasK_adiabat).
    liste.insert(liste.end(), gaskuehler.begin(), gaskuehler.begin() + 3);
    // Place 13 is Grundwort, the bare air word, which gives 14 texts in all.
    liste.push_back(t.Vfl_Luft_Txt);
    return liste;
}

std::vector<std::string> Anlagentypen(const Caption_Texte& t) {
    // The prefix ends in a blank, so each temperature range follows it directly.
    const std::string sepr = t.Berechnung_Cap + " SEPR " + t.Profil7_Txt + " ";
    // The twelve places follow the Anlagentyp enum, ending with the whole-year default.
    return {t.Rechart1_Txt,
            t.Rechart2_Txt,
            t.Rechart3_Txt,
            t.Rechart4_Txt,
            t.Listenwort.Rechart5,
            t.Rechart6_Txt,
            t.Methode_VDI_Txt + " VDI 2067",
            sepr + t.Tempb_p4_Txt,
            sepr + t.Tempb_m6_Txt,
            sepr + t.Tempb_m28_Txt,
            t.Berechnung_Cap + " SEER " + " " + t.Profil3_Txt,
            Rechart_Vorgabe(t)};
}

// Gives the places from von to bis inclusive; for example, Plaetze(1, 4) gives {1, 2, 3, 4}.
std::vector<int> Plaetze(int von, int bis) {
    std::vector<int> plaetze(bis - von + 1);
    std::iota(plaetze.begin(), plaetze.end(), von);
    return plaetze;
}

}  // namespace

// This relies on the order of Liste: every list up to and including Expansion has language texts.
bool Sprachliste(Liste liste) { return liste <= Liste::Expansion; }

std::vector<std::string> Listentexte(Liste liste, const Caption_Texte& t) {
    switch (liste) {
    case Liste::Anlagentyp: return Anlagentypen(t);
    case Liste::Temperaturbereich:
        return {t.Tempb_p10_Txt, t.Tempb_p4_Txt, t.Tempb_m6_Txt, t.Tempb_m28_Txt, t.Tempb_m40_Txt};
    case Liste::Anwendung:
        return {t.Profil1_Txt, t.Profil2_Txt, t.Profil3_Txt,  t.Profil4_Txt, t.Profil6_Txt,
                t.Profil7_Txt, t.Profil20_Txt, t.Profil21_Txt, t.Profil5_Txt};
    case Liste::Groesse: return {t.Stufe3_1, t.Stufe3_2, t.Stufe3_3};
    case Liste::Kondensator: return Kondensatorliste(t);
    case Liste::Verdichterbauart: return {t.VerdBauart1_Txt, t.VerdBauart2_Txt, t.VerdBauart3_Txt};
    case Liste::Anlagenart:
        return {t.Anlagenart1_Cap + " - " + t.Standard_Cap, t.Anlagenart23_Cap + " - " + t.Einstufig_Cap,
                t.Anlagenart23_Cap + " - " + t.Zweistufig_Cap};
    case Liste::Verdichtertyp: return {t.VerdTyp1_Txt, t.Listenwort.Rollkolben, "Scroll", t.VerdTyp2_Txt, "Turbo"};
    case Liste::Umgebung: return {t.Stufe4_1, t.Stufe4_2, t.Stufe4_3, t.Stufe4_4};
    case Liste::Regelung: return {t.RGart2_Txt, t.RGart4_Txt, t.RGart5_Txt, t.RGart3_Txt, t.RGart1_Txt};
    case Liste::Regelung_Pumpe_Luefter: return {t.RGart2_Txt, t.RGart3_Txt};
    case Liste::Winterregelung:
        return {"43 °C", "38 °C", "35 °C", "32 °C", "28 °C", "25 °C", "22 °C", "18 °C", "15 °C", "12 °C", "10 °C",
                t.WinterRG_ohne_Txt};
    case Liste::Expansion:
        return {t.Verdampf1_Txt, t.Verdampf2_Txt, t.Listenwort.Teilueberflutet, t.Verdampf4_Txt};
    case Liste::Kaeltemittel:
        return {"AMMONIAK", "CO2",      "PROPAN", "PROPYLEN", "ETHAN", "ETHYLEN", "R1150", "R1270",
                "R170",     "R290",     "R290_600", "R600a", "R717",  "R723",    "R744"};
    case Liste::Effizienzklasse: return {"A+", "A", "B", "C", "D", "E", "F"};
    case Liste::Lamellen: return {"2", "3", "4", "7", "10", "12"};
    case Liste::DT_Verdampfer: return Zahlen(3, 15, 1);
    case Liste::DT_Verfluessiger: return {"15", "12", "10", "8", "7", "6", "5", "4", "3", "2", "1", "0"};
    case Liste::Umgebungstemperatur: return Zahlen(54, 12, -1);
    case Liste::Verdichterzahl: return Zahlen(1, 10, 1, " ");
    case Liste::Vorlauf: return Zahlen(44, -8, -2);
    case Liste::Vorlauf_Kaskade: return Zahlen(12, -12, -1);
    }
    // Reached only for a value that names none of the enumerators; it gives an empty list.
    return {};
}

// The ranges leave out the places that only a file brings. These are plant types 6 to 11, range 0
// (Tempb_p10), profile place 8 and control place 4.
std::vector<int> Angebot(Liste liste, bool gaskuehler) {
    switch (liste) {
    case Liste::Anlagentyp: return Plaetze(0, 5);
    case Liste::Temperaturbereich: return Plaetze(1, 4);
    case Liste::Anwendung: return Plaetze(0, 7);
    case Liste::Regelung: return Plaetze(0, 3);
    case Liste::Kondensator: {
        std::vector<int> plaetze = Plaetze(0, 9);
        // With the gas-cooler word, places 0 to 2 become 10 to 12, so the result is {10, 11, 12,
        // 3, 4, ..., 9}.
        if (gaskuehler) std::iota(plaetze.begin(), plaetze.begin() + 3, static_cast<int>(Kondensator::GasK_aussen));
        return plaetze;
    }
    // Every place is offered. The count comes from default captions because each case of
    // Listentexte returns a fixed number of texts whatever the captions hold.
    default: return Plaetze(0, static_cast<int>(Listentexte(liste, Caption_Texte{}).size()) - 1);
    }
}

std::vector<std::string> Angebotstexte(Liste liste, const Caption_Texte& t, bool gaskuehler) {
    const std::vector<std::string> texte = Listentexte(liste, t);
    std::vector<std::string> angebot;
    for (int platz : Angebot(liste, gaskuehler)) angebot.push_back(texte[platz]);
    return angebot;
}

// When the condenser caption differs from the first condenser word, the gas-cooler word stands in
// its place.
bool Gaskuehlerwort(const Caption_Texte& t) { return t.Verfluessiger_Cap != t.Caption_14_Start; }

std::string Text(const Wahl& wahl, Liste liste, const Caption_Texte& t) {
    // A typed text, or an entry kept with its surrounding blanks, is shown as it was stored.
    if (!wahl.Ist_Eintrag() || !wahl.text.empty()) return wahl.text;
    const std::vector<std::string> texte = Listentexte(liste, t);
    // A place beyond the list gives an empty text.
    return wahl.eintrag < static_cast<int>(texte.size()) ? texte[wahl.eintrag] : std::string();
}

std::optional<int> Eintrag_des_Textes(Liste liste, const std::string& text, const Caption_Texte& t) {
    if (const std::optional<int> eintrag = Eintrag_des_Textes(Listentexte(liste, t), text)) return eintrag;
    // A file written before the lists spoke the language throughout holds their German words.
    if (std::string_view(t.Listenwort.Aussen) == shell::kListenwoerter_deutsch.Aussen) return std::nullopt;
    // Only the list words are swapped, so the other captions stay in the current language; the
    // place found names the same entry in every language.
    Caption_Texte frueher = t;
    frueher.Listenwort = shell::kListenwoerter_deutsch;
    return Eintrag_des_Textes(Listentexte(liste, frueher), text);
}

// The first match wins, so duplicate texts give the earliest place.
std::optional<int> Eintrag_des_Textes(const std::vector<std::string>& texte, const std::string& text) {
    const auto it =
        std::find_if(texte.begin(), texte.end(), [&](const std::string& e) { return rt::Gleicher_Eintrag(e, text); });
    if (it == texte.end()) return std::nullopt;
    return static_cast<int>(it - texte.begin());
}

Wahl Wahl_des_Textes(Liste liste, const std::string& text, const Caption_Texte& t) {
    const std::optional<int> eintrag = Eintrag_des_Textes(liste, text, t);
    if (!eintrag) return Wahl::Getippt(text);
    Wahl wahl = Wahl::Eintrag(*eintrag);
    // The entry's text comes from the current language, even when the match was found among the
    // German words.
    const std::string eintragstext = Listentexte(liste, t)[*eintrag];
    // The typed text is kept only when it differs from the entry by surrounding blanks alone. For
    // example, " CO2 " keeps its blanks, while "co2" or a German word leaves the text empty, so
    // the entry's text is shown.
    if (text != eintragstext && rt::Trim(text) == rt::Trim(eintragstext)) wahl.text = text;
    return wahl;
}

// The text is the profile caption, a colon, the method, then the first month, a dash and the
// twelfth month.
std::string Rechart_Vorgabe(const Caption_Texte& t) {
    return t.Profil_Cap + ": " + t.Berechnung_Cap + " " + t.Monat1_Txt + "-" + t.Monat12_Txt;
}

}  // namespace plant
