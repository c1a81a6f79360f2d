/*
 * Checks the design defaults in two stages. Vorgaben_pruefen first fills the blank TalvOpt items
 * with their defaults. It then collects the number checks of both files into one list of
 * Vorgabe_Fehler and, only when the refrigerant has a table range, adds sum checks against that
 * table's temperature and pressure spans. The sum checks read the list built so far, so they must
 * run after the number checks. Vorgaben_Meldung then turns the list into one message. The German
 * or English wording is picked when each text is built, by Deutsch_oder_Englisch.
 */
#include "shell/design_defaults_check.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/saturation_table.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"

namespace shell {

namespace {

std::string Keine_Zahl() { return Deutsch_oder_Englisch("ist keine Zahl", "is not a number"); }
std::string Negativ() { return Deutsch_oder_Englisch("liegt unter 0", "lies below 0"); }

// The number of an item, 0 for a blank one; nothing when it is no number.
std::optional<double> Zahl(const std::string& text) {
    // A blank or all-space item counts as 0, so rt::TypedNumber only ever sees non-blank text.
    if (rt::Trim(text).empty()) return 0.0;
    return rt::TypedNumber(text);
}

// Adds the item when it is no number or lies below 0.
void Zahl_pruefen(const char* datei, int item, const std::string& text, std::vector<Vorgabe_Fehler>& fehler) {
    // A blank item gives 0 and so passes both tests. Only text that does not parse, or a value
    // below 0, is refused, with one entry at most per call.
    const std::optional<double> wert = Zahl(text);
    if (!wert) fehler.push_back({datei, item, text, Keine_Zahl()});
    else if (*wert < 0) fehler.push_back({datei, item, text, Negativ()});
}

// Whether an item has been refused already.
bool Schon_gemeldet(const std::vector<Vorgabe_Fehler>& fehler, const char* datei, int item) {
    // The file is compared by content through string_view, so a different pointer to equal text
    // still matches.
    return std::any_of(fehler.begin(), fehler.end(),
                       [&](const Vorgabe_Fehler& f) { return std::string_view(f.datei) == datei && f.item == item; });
}

// Items whose sum may not exceed `spanne`: the largest of them is refused when it does.
void Summe_pruefen(const char* datei, const std::vector<std::pair<int, std::string>>& items, double spanne,
                   const std::string& KaelteM_Name, std::vector<Vorgabe_Fehler>& fehler) {
    // Because groesster starts at -1, the first item (never negative here, see below) always sets
    // name. This keeps name non-null for the push at the end.
    double summe = 0, groesster = -1;
    const std::pair<int, std::string>* name = nullptr;
    for (const auto& item : items) {
        // A group with any refused item is skipped whole. This covers items that are no number or
        // below 0, and items named by an earlier sum. It also keeps the dereference below valid,
        // since each item left has passed Zahl. TalvOpt items 3 and 4 sit in both valve groups, so
        // once the first group names one of them, the second group is skipped.
        if (Schon_gemeldet(fehler, datei, item.first)) return;
        const double wert = *Zahl(item.second);
        summe += wert;
        // The test is strict, so of equal values the first is named. Example: items 1 and 2 both
        // "5" against a span of 8 sum to 10 > 8, and item 1 is refused.
        if (wert > groesster) groesster = wert, name = &item;
    }
    // At most one item per group is refused, the largest, with the out-of-table reason.
    if (summe > spanne) fehler.push_back({datei, name->first, name->second, Jenseits_der_Tabelle(KaelteM_Name)});
}

// The item's name as the dialog captions it.
std::string Name(const char* datei, int item) {
    const Caption_Texte& t = texte;
    // The file is compared by content, so any pointer to the TalvOpt name selects the valve and
    // pressure-drop captions.
    if (std::string(datei) == TalvOpt_Datei) {
        switch (item) {
        case 1: return t.ExpVentil_Cap + " " + t.Verdampf1_Txt;
        case 2: return t.ExpVentil_Cap + " " + t.Verdampf2_Txt;
        case 3: return t.Druckverlust_Cap + " " + t.Verdampfer_Cap;
        // Item 4 and any other number fall here.
        default: return t.Druckverlust_Cap + " " + t.Verfluessiger_Cap;
        }
    }
    switch (item) {
    case 1: return t.Ueberhitzung_Cap + " " + t.Verdampfer_Cap;
    case 2: return t.Ueberhitzung_Cap + " " + t.Sauggas_Cap;
    case 3: return t.Unterkuehlung_Cap;
    // Item 4 and any other number outside 1 to 3 fall here.
    default: return t.Unterkuehlung_Cap + " " + t.Waermetauscher_Cap;
    }
}

}  // namespace

std::vector<Vorgabe_Fehler> SubAct_Zahlen_pruefen(const SubAct_Texte& items, const std::vector<int>& nummern) {
    std::vector<Vorgabe_Fehler> fehler;
    // The numbers count from 1, so items[n - 1] is the item's text. Each number must lie in 1 to 4
    // to stay inside the items.
    for (int n : nummern) Zahl_pruefen(SubAct_Datei, n, items[n - 1], fehler);
    return fehler;
}

std::vector<Vorgabe_Fehler> TalvOpt_Zahlen_pruefen(const TalvOpt_Texte& items) {
    std::vector<Vorgabe_Fehler> fehler;
    // All four TalvOpt items are checked in order, so the list follows item order.
    for (int n = 1; n <= 4; ++n) Zahl_pruefen(TalvOpt_Datei, n, items[n - 1], fehler);
    return fehler;
}

std::vector<Vorgabe_Fehler> Vorgaben_pruefen(const SubAct_Texte& sub, const TalvOpt_Texte& talv_Eingabe,
                                             const std::string& KaelteM_Name) {
    // Blanks take their defaults before any check, so a refused TalvOpt item shows its defaulted
    // text, not what was typed.
    const TalvOpt_Texte talv = TalvOpt_mit_Vorgaben(talv_Eingabe);
    std::vector<Vorgabe_Fehler> fehler = SubAct_Zahlen_pruefen(sub, {1, 2, 3, 4});
    const std::vector<Vorgabe_Fehler> druck = TalvOpt_Zahlen_pruefen(talv);
    fehler.insert(fehler.end(), druck.begin(), druck.end());
    // Without a table range only the number checks apply. Everything refused so far is returned.
    const auto tabelle = refrigerant::KM_Tabellenbereich(KaelteM_Name);
    if (!tabelle) return fehler;
    // The temperature span is the first-to-last table temperature and the pressure span is p_max -
    // p_min. Superheat and subcooling sums are held against the first, valve and drop sums against
    // the second.
    const double T_Spanne = tabelle->T_letzte_K - tabelle->T_erste_K, p_Spanne = tabelle->p_max - tabelle->p_min;
    // Item 1 (evaporator superheat) and item 2 (suction-gas superheat) are summed against the
    // temperature span.
    Summe_pruefen(SubAct_Datei, {{1, sub[0]}, {2, sub[1]}}, T_Spanne, KaelteM_Name, fehler);
    Summe_pruefen(SubAct_Datei, {{3, sub[2]}, {4, sub[3]}}, T_Spanne, KaelteM_Name, fehler);
    // Either valve difference with both pressure drops.
    for (int ventil : {1, 2})
        Summe_pruefen(TalvOpt_Datei, {{ventil, talv[ventil - 1]}, {3, talv[2]}, {4, talv[3]}}, p_Spanne, KaelteM_Name,
                      fehler);
    return fehler;
}

// The text names the refrigerant in both languages; only the current one is returned.
std::string Jenseits_der_Tabelle(const std::string& KaelteM_Name) {
    return Deutsch_oder_Englisch("geht über die Stofftabelle des Kältemittels " + KaelteM_Name + " hinaus",
                                 "goes beyond the table of the refrigerant " + KaelteM_Name);
}

// Builds a heading, then one line per refused item joined by "\r\n". Each line holds the file, the
// item number, the dialog caption, the quoted text and the reason, ending with a full stop. An
// empty list gives the heading alone.
std::string Vorgaben_Meldung(const std::vector<Vorgabe_Fehler>& fehler) {
    std::string text = Deutsch_oder_Englisch("Diese Auslegungsvorgaben sind physikalisch nicht sinnvoll:",
                                             "These design defaults make no physical sense:");
    for (const Vorgabe_Fehler& f : fehler)
        text += "\r\n" + std::string(f.datei) + ", " + Deutsch_oder_Englisch("Eintrag ", "item ") +
                std::to_string(f.item) + " (" + Name(f.datei, f.item) + "): \"" + f.text + "\" " + f.grund + ".";
    return text;
}

}  // namespace shell
