/*
 * Builds the sentences that the results panel and the protocol show about a plant's year, each in
 * German or English as the program runs. It covers the verdict lines, the note that no minimum can
 * be shown, the note on hours rated above the Carnot cycle, and the notes on hours whose
 * condensing or gas-cooler pressure was held. Each function only assembles strings and keeps no
 * state. Gehalten_Hinweis joins the two held-hour notes, and Carnot_Tabelle and Carnot_Legende
 * send the user to the orange cells of the hourly table and explain them.
 */
#include "result_texts.h"

#include "field_table.h"
#include "platform/runtime/str.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"

namespace plant {

using shell::Deutsch_oder_Englisch;

// The language is chosen with shell::Programm_deutsch rather than Deutsch_oder_Englisch because
// the verdict is a list of lines. In either language a met minimum gives two lines, and a missed
// one adds a third line asking for a changed configuration.
std::vector<std::string> Urteil_Zeilen(bool erfuellt) {
    if (shell::Programm_deutsch()) {
        // The second sentence is shared by both verdicts, so the panel that joins the first two
        // lines reads the same either way.
        const std::string satz = "hinsichtlich der Energieeffizienz nach der Kälte-Klima-Richtlinie.";
        if (erfuellt) return {"Die gewählte Anlagenauslegung erfüllt die Mindestanforderungen", satz};
        return {"Die gewählte Anlagenauslegung erfüllt nicht die Mindestanforderungen", satz,
                "Bitte passen Sie die Anlagenkonfiguration an."};
    }
    const std::string satz = "for energy efficiency under the refrigeration and air-conditioning directive.";
    if (erfuellt) return {"The chosen plant design meets the minimum requirements", satz};
    return {"The chosen plant design does not meet the minimum requirements", satz,
            "Please adjust the plant configuration."};
}

std::string Kein_Nachweis() {
    return Deutsch_oder_Englisch("Ein Nachweis der Mindesteffizienz ist für diese Anlage nicht möglich.",
                                 "The minimum efficiency cannot be shown for this plant.");
}

// Zero or negative hours return an empty string, so callers can test for emptiness and skip the
// note. One hour takes the singular: stunden 1 gives "In 1 hour (" in English, and stunden 12
// gives "In 12 hours (". The share is formatted by rt::CStr and followed by " %".
std::string Carnot_Hinweis(int stunden, double anteil) {
    if (stunden <= 0) return "";
    const std::string n = std::to_string(stunden);
    const std::string prozent = rt::CStr(anteil) + " %";
    return Deutsch_oder_Englisch(
        "In " + n + (stunden == 1 ? " Stunde (" : " Stunden (") + prozent +
            " der Jahreskälte) bewerten die Faktoren des Verfahrens die Anlage über dem idealen Kreisprozess "
            "(Carnot) ihrer Temperaturen. Die Werte sind die des Verfahrens.",
        "In " + n + (stunden == 1 ? " hour (" : " hours (") + prozent +
            " of the year's cold) the method's factors rate the plant above the ideal (Carnot) cycle of its "
            "temperatures. The figures are the method's.");
}

namespace {

// The count together with its singular or plural noun in the program's language: 1 gives "1 hour"
// or "1 Stunde", and 2 gives "2 hours" or "2 Stunden".
std::string Stunden(int stunden) {
    const std::string n = std::to_string(stunden);
    return Deutsch_oder_Englisch(n + (stunden == 1 ? " Stunde" : " Stunden"), n + (stunden == 1 ? " hour" : " hours"));
}

// The hours held that condense.
std::string Verfluessigung_gehalten(int stunden, double tc) {
    const std::string grad = rt::CStr(tc) + " °C";
    return Deutsch_oder_Englisch(
        "In " + Stunden(stunden) +
            " hält die Regelung den Verflüssigungsdruck über dem, den Luft oder Wasser geben, auf dem niedrigsten, "
            "mit dem die Anlage läuft: Verflüssigung bei höchstens " + grad + ".",
        "In " + Stunden(stunden) +
            " the head-pressure control holds the condensing pressure above what the air or water gives, at the "
            "lowest the plant runs at: condensing at " + grad + " at most.");
}

// The transcritical hours held, whose gas cooler condenses nothing: its pressure and outlet by the form's captions.
std::string Gaskuehler_gehalten(int stunden, double pGK, double tGK) {
    // The pressure is named by the caption that the field table holds for Anlage::P_gasK, so the
    // note uses the form's own label. The outlet is named by Gaskuehler_Austritt_Name.
    const Feld& druck = Feld_von(&Anlage::P_gasK);
    const std::string hoechstens = Deutsch_oder_Englisch(" höchstens ", " at most ");
    return Deutsch_oder_Englisch(
               "In " + Stunden(stunden) +
                   " hebt das Hochdruckventil den Gaskühlerdruck über den, den Luft oder Wasser geben, auf den "
                   "niedrigsten, mit dem die Anlage läuft: ",
               "In " + Stunden(stunden) +
                   " the high-pressure valve raises the gas-cooler pressure above what the air or water gives, to "
                   "the lowest the plant runs at: ") +
           Deutsch_oder_Englisch(druck.deutsch, druck.englisch) + hoechstens + rt::CStr(pGK) + " bar, " +
           Gaskuehler_Austritt_Name() + hoechstens + rt::CStr(tGK) + " °C.";
}

}  // namespace

std::string Gehalten_Hinweis(const Jahreswerte& j) {
    std::string hinweis;
    // The condensing note comes first. The gas-cooler note is appended after a space only when
    // there is already text, so a year with only transcritical held hours starts without a leading
    // space, and a year with neither returns empty.
    if (j.Stunden_gehalten > 0) hinweis = Verfluessigung_gehalten(j.Stunden_gehalten, j.tc_gehalten);
    if (j.Stunden_gehalten_Gaskuehler > 0)
        hinweis += (hinweis.empty() ? "" : " ") +
                   Gaskuehler_gehalten(j.Stunden_gehalten_Gaskuehler, j.pGK_gehalten, j.tGK_gehalten);
    return hinweis;
}

std::string Carnot_Tabelle() {
    // The button that opens the results viewer, and its button that shows the table.
    const std::string weg = "(" + shell::texte.Diagramm_Cap + ", Data)";
    // The path in parentheses gives the viewer button's caption and then its Data button, in the
    // order the user clicks them.
    return Deutsch_oder_Englisch("In der Tabelle der Stundenwerte " + weg + " sind diese Stunden orange hinterlegt.",
                                 "In the table of hourly results " + weg + " these hours are shaded orange.");
}

std::string Carnot_Legende() {
    return Deutsch_oder_Englisch(
        "Orange hinterlegte EER/COP: Stunden, in denen die Faktoren des Verfahrens die Anlage über dem idealen "
        "Kreisprozess (Carnot) ihrer Temperaturen bewerten. Die Werte sind die des Verfahrens.",
        "EER/COP shaded orange: hours in which the method's factors rate the plant above the ideal (Carnot) cycle of "
        "its temperatures. The figures are the method's.");
}

}  // namespace plant
