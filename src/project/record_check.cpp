#include "record_check.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime/text_functions.h"
#include "project_state.h"
#include "shell/fixed_texts.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "rules/co2_rules.h"
#include "rules/compressor_rules.h"
#include "rules/condenser_rules.h"
#include "rules/headless_rules.h"
#include "simulation/input_check.h"
#include "simulation/reference_data.h"
#include "simulation/refusal_values.h"

namespace project {

using shell::Deutsch_oder_Englisch;

namespace {

struct Abgewiesen {
    int item;
    std::string feld, text, grund;
    // Kept: the field keeps the file's value, one its own row takes that a table or another box refuses, or a number
    // in a box only the year's energies read (a brine plant's pumps "0"), which the search sets aside. The message
    // names the values that compute, or what the plant needs first (another condenser); a field left blank would
    // only say that it is empty, and the values named were searched with the file's values in the fields.
    bool behalten = false;
};

// The items of the record `satz` read into the plant `vorher` that the calculation cannot calculate with, each with
// the values it names searched as the calculation's start searches them (simulation/refusal_values.h).
std::vector<Abgewiesen> Abweisungen(const plant::Anlage& vorher, const Anlagen_Daten& satz) {
    // The plant the record gives, its number boxes as the file holds them, before a reader turns them into numbers.
    plant::Anlage roh = Anlage_aus_Satz(vorher, satz);
    for (const plant::Feld& feld : plant::Felder())
        if (feld.item != 0 && feld.art == plant::Art::Zahl) plant::Text_setzen(roh, feld, Item(satz, feld.item), shell::texte);
    // What the form derives from the items once they are read: the compressor routines' type code and the CO2 state.
    {
        const shell::Kondensatorwort_halten wort;
        rules::Verd_Typ_Anpass(roh);
        rules::CondensingOfUpperStage(roh);
        rules::CO2_Anpass(roh, 1);
    }
    std::vector<simulation::Eingabefehler> fehler = simulation::Eingaben_pruefen(roh);
    const simulation::Energiedaten energie;
    rules::JahrOhneFenster regeln;
    simulation::Genannte_Werte_suchen(roh, energie, regeln, fehler);
    std::vector<Abgewiesen> liste;
    for (const simulation::Eingabefehler& f : fehler) {
        // A blank item leaves its field blank, as a blank box on the form, which the calculation's start judges.
        const plant::Feld& feld = plant::Feld_von(f.box);
        if (Item_gelesen(satz, feld.item) && !rt::Trim(Item(satz, feld.item)).empty())
            liste.push_back({feld.item, f.feld, f.text, f.grund,
                             f.art == simulation::Eingabefehler::Art::Bezug ||
                                 (simulation::Beiseite_gestellt(f) && simulation::Getippte_Zahl(f.text))});
    }
    return liste;
}

// The working state leaves the price of electricity and the CO2 factor to the energy data file, which holds numbers:
// a blank one, which the calculation refuses, would not come back blank at the next start, but as the number the file
// kept before.
std::vector<Abgewiesen> Leere_Energiedaten(const plant::Anlage& a) {
    std::vector<Abgewiesen> liste;
    for (const simulation::Eingabefehler& f : simulation::Eingaben_pruefen(a))
        for (const plant::Ort energie : {plant::Ort(&plant::Anlage::EnergKost),
                                         plant::Ort(&plant::Anlage::Spezco2emission)})
            if (f.box == energie && rt::Trim(f.text).empty())
                liste.push_back({plant::Feld_von(f.box).item, f.feld, f.text, f.grund});
    return liste;
}

std::string Zeilen(const std::vector<Abgewiesen>& liste) {
    std::string zeilen;
    for (const Abgewiesen& f : liste)
        zeilen += "\r\n" + shell::Satzanfang(f.feld) + ": \"" + f.text + "\" " + f.grund + ".";
    return zeilen;
}

}  // namespace

std::optional<std::string> Listen_verweigern(Ablage ablage, bool lesen, const std::string& pfad) {
    const std::optional<std::string> listen = simulation::Listen_Meldung();
    if (!listen) return std::nullopt;
    const bool projekt = ablage == Ablage::Projekt;
    std::string meldung;
    if (lesen && projekt)
        meldung = Deutsch_oder_Englisch("Das Projekt wird nicht geöffnet, solange eine Textliste des Programms nicht "
                                        "wie geliefert ist: seine Einträge werden in ihr nachgeschlagen. Die Datei "
                                        "bleibt, wie sie ist:",
                                        "The project is not opened while a list of the program is not as shipped: "
                                        "its entries are looked up in it. The file stays as it is:") +
                  "\r\n" + pfad;
    else if (lesen)
        meldung = Deutsch_oder_Englisch("Der Arbeitsstand, den das Programm beim letzten Beenden behalten hat, wird "
                                        "nicht geladen, solange eine Textliste des Programms nicht wie geliefert ist: "
                                        "seine Einträge werden in ihr nachgeschlagen. Er bleibt für den nächsten "
                                        "Start erhalten.",
                                        "The working state the program kept when it was last left is not loaded while "
                                        "a list of the program is not as shipped: its entries are looked up in it. It "
                                        "is kept for the next start.");
    else if (projekt)
        meldung = Deutsch_oder_Englisch("Das Projekt wird nicht gespeichert, solange eine Textliste des Programms "
                                        "nicht wie geliefert ist: seine Einträge werden mit ihr geschrieben.",
                                        "The project is not saved while a list of the program is not as shipped: its "
                                        "entries are written with it.");
    else
        meldung = Deutsch_oder_Englisch("Das Programm wird nicht beendet, solange eine Textliste des Programms nicht "
                                        "wie geliefert ist: die Eingaben für den nächsten Start werden mit ihr "
                                        "geschrieben. \"" + shell::texte.Abbruch_Cap + "\" beendet das Programm, ohne "
                                        "sie zu behalten.",
                                        "The program does not end while a list of the program is not as shipped: the "
                                        "inputs for the next start are written with it. \"" + shell::texte.Abbruch_Cap +
                                            "\" ends the program without keeping them.");
    return meldung + "\r\n\r\n" + *listen;
}

std::optional<std::string> Nicht_wieder_lesbar(const plant::Anlage& a, Ablage ablage) {
    if (std::optional<std::string> listen = Listen_verweigern(ablage, false)) return listen;
    const bool projekt = ablage == Ablage::Projekt;
    // An item kept comes back as it is.
    std::vector<Abgewiesen> liste = Abweisungen(a, Satz_der_Anlage(a));
    std::erase_if(liste, [](const Abgewiesen& f) { return f.behalten; });
    const std::vector<Abgewiesen> leer = projekt ? std::vector<Abgewiesen>{} : Leere_Energiedaten(a);
    if (liste.empty() && leer.empty()) return std::nullopt;
    std::string meldung;
    if (!liste.empty())
        meldung = (projekt ? Deutsch_oder_Englisch("Das Projekt wird nicht gespeichert: diese Eingaben kämen beim "
                                                   "Öffnen der Datei leer zurück:",
                                                   "The project is not saved: these inputs would come back blank when "
                                                   "the file is opened:")
                           : Deutsch_oder_Englisch("Das Programm wird nicht beendet: diese Eingaben kämen beim "
                                                   "nächsten Start leer zurück:",
                                                   "The program does not end: these inputs would come back blank at "
                                                   "the next start:")) +
                  Zeilen(liste);
    if (!leer.empty()) {
        const std::string fehlen = Deutsch_oder_Englisch("diese Eingaben fehlen, und der nächste Start nähme an "
                                                         "ihrer Stelle den zuletzt behaltenen Wert:",
                                                         "these inputs are missing, and the next start would take the "
                                                         "value last kept in their place:");
        meldung += (meldung.empty() ? Deutsch_oder_Englisch("Das Programm wird nicht beendet: ",
                                                            "The program does not end: ") + fehlen
                                    : "\r\n" + shell::Satzanfang(fehlen)) +
                   Zeilen(leer);
    }
    return meldung + (projekt ? Deutsch_oder_Englisch("\r\nBitte berichtigen Sie sie und speichern Sie dann.",
                                                      "\r\nPlease correct them, then save.")
                              : Deutsch_oder_Englisch("\r\nBitte berichtigen Sie sie. \"" + shell::texte.Abbruch_Cap +
                                                          "\" beendet das Programm, ohne die Eingaben für den "
                                                          "nächsten Start zu behalten.",
                                                      "\r\nPlease correct them. \"" + shell::texte.Abbruch_Cap +
                                                          "\" ends the program without keeping the inputs for the "
                                                          "next start."));
}

Satz_Pruefung Satz_pruefen(const plant::Anlage& vorher, const Anlagen_Daten& gelesen, const std::string& pfad) {
    Satz_Pruefung ergebnis{gelesen, ""};
    const std::vector<Abgewiesen> liste = Abweisungen(vorher, gelesen);
    if (liste.empty()) return ergebnis;
    // The working state is no file the user chose: it is named by what it is.
    const bool arbeitsstand = pfad == Autosave_Datei;
    const std::string nicht_uebernommen =
        arbeitsstand ? Deutsch_oder_Englisch("Diese Einträge des Arbeitsstands, den das Programm beim letzten Beenden "
                                             "behalten hat, werden nicht übernommen; ihre Felder behalten die Vorgabe:",
                                             "These items of the working state the program kept when it was last left "
                                             "are not taken; their fields keep the default:")
                     : Deutsch_oder_Englisch("Diese Einträge der Datei werden nicht übernommen; ihre Felder behalten "
                                             "die Vorgabe:",
                                             "These items of the file are not taken; their fields keep the default:");
    const std::string behalten =
        arbeitsstand ? Deutsch_oder_Englisch("Diese Einträge des Arbeitsstands, den das Programm beim letzten Beenden "
                                             "behalten hat, werden übernommen, doch so wird mit ihnen nicht "
                                             "gerechnet:",
                                             "These items of the working state the program kept when it was last left "
                                             "are taken, but as they stand they cannot be calculated with:")
                     : Deutsch_oder_Englisch("Diese Einträge der Datei werden übernommen, doch so wird mit ihnen nicht "
                                             "gerechnet:",
                                             "These items of the file are taken, but as they stand they cannot be "
                                             "calculated with:");
    const auto zeilen = [&](bool behaltene) {
        std::string text;
        for (const Abgewiesen& a : liste) {
            if (a.behalten != behaltene) continue;
            if (!behaltene) ergebnis.satz[a.item - 1].clear();
            text += "\r\n" + Deutsch_oder_Englisch("Eintrag ", "Item ") + std::to_string(a.item) + " (" + a.feld +
                    "): \"" + a.text + "\" " + a.grund + ".";
        }
        return text;
    };
    const std::string leer = zeilen(false), gleich = zeilen(true);
    if (!leer.empty()) ergebnis.meldung = nicht_uebernommen + (arbeitsstand ? "" : "\r\n" + pfad) + leer;
    if (!gleich.empty())
        ergebnis.meldung += (ergebnis.meldung.empty() ? behalten + (arbeitsstand ? "" : "\r\n" + pfad)
                                                      : "\r\n" + behalten) +
                            gleich;
    return ergebnis;
}

}  // namespace project
