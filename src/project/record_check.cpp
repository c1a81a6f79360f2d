#include "record_check.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime/text_functions.h"
#include "project_state.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "simulation/input_check.h"

namespace project {

using shell::Deutsch_oder_Englisch;

namespace {

struct Abgewiesen {
    int item;
    std::string feld, text, grund;
};

std::vector<Abgewiesen> Abweisungen(const Anlagen_Daten& satz) {
    // The plant the record gives, its number boxes as the file holds them, before a reader turns them into numbers.
    plant::Anlage roh = Anlage_aus_Satz(plant::Anlage{}, satz);
    for (const plant::Feld& feld : plant::Felder())
        if (feld.item != 0 && feld.art == plant::Art::Zahl) plant::Text_setzen(roh, feld, Item(satz, feld.item), shell::texte);
    std::vector<Abgewiesen> liste;
    for (const simulation::Eingabefehler& f : simulation::Eingaben_pruefen(roh)) {
        // A blank item leaves its field blank, as a blank box on the form, which the calculation's start judges.
        const plant::Feld& feld = plant::Feld_von(f.box);
        if (Item_gelesen(satz, feld.item) && !rt::Trim(Item(satz, feld.item)).empty())
            liste.push_back({feld.item, f.feld, f.text, f.grund});
    }
    return liste;
}

}  // namespace

std::optional<std::string> Nicht_wieder_lesbar(const plant::Anlage& a, Ablage ablage) {
    const std::vector<Abgewiesen> liste = Abweisungen(Satz_der_Anlage(a));
    if (liste.empty()) return std::nullopt;
    const bool projekt = ablage == Ablage::Projekt;
    std::string meldung =
        projekt ? Deutsch_oder_Englisch("Das Projekt wird nicht gespeichert: diese Eingaben kämen beim Öffnen der "
                                        "Datei leer zurück:",
                                        "The project is not saved: these inputs would come back blank when the file "
                                        "is opened:")
                : Deutsch_oder_Englisch("Das Programm wird nicht beendet: diese Eingaben kämen beim nächsten Start "
                                        "leer zurück:",
                                        "The program does not end: these inputs would come back blank at the next "
                                        "start:");
    for (const Abgewiesen& f : liste)
        meldung += "\r\n" + shell::Satzanfang(f.feld) + ": \"" + f.text + "\" " + f.grund + ".";
    return meldung + (projekt ? Deutsch_oder_Englisch("\r\nBitte berichtigen Sie sie und speichern Sie dann.",
                                                      "\r\nPlease correct them, then save.")
                              : Deutsch_oder_Englisch("\r\nBitte berichtigen Sie sie. \"" + shell::texte.Abbruch_Cap +
                                                          "\" beendet das Programm, ohne die Eingaben für den "
                                                          "nächsten Start zu behalten.",
                                                      "\r\nPlease correct them. \"" + shell::texte.Abbruch_Cap +
                                                          "\" ends the program without keeping the inputs for the "
                                                          "next start."));
}

Satz_Pruefung Satz_pruefen(const Anlagen_Daten& gelesen, const std::string& pfad) {
    Satz_Pruefung ergebnis{gelesen, ""};
    const std::vector<Abgewiesen> liste = Abweisungen(gelesen);
    if (liste.empty()) return ergebnis;
    // The working state is no file the user chose: it is named by what it is.
    ergebnis.meldung =
        pfad == Autosave_Datei
            ? Deutsch_oder_Englisch("Diese Einträge des Arbeitsstands, den das Programm beim letzten Beenden behalten "
                                    "hat, werden nicht übernommen; ihre Felder behalten die Vorgabe:",
                                    "These items of the working state the program kept when it was last left are not "
                                    "taken; their fields keep the default:")
            : Deutsch_oder_Englisch("Diese Einträge der Datei werden nicht übernommen; ihre Felder behalten die "
                                    "Vorgabe:",
                                    "These items of the file are not taken; their fields keep the default:") +
                  "\r\n" + pfad;
    for (const Abgewiesen& a : liste) {
        ergebnis.satz[a.item - 1].clear();
        ergebnis.meldung += "\r\n" + Deutsch_oder_Englisch("Eintrag ", "Item ") + std::to_string(a.item) + " (" +
                            a.feld + "): \"" + a.text + "\" " + a.grund + ".";
    }
    return ergebnis;
}

}  // namespace project
