#include "record_check.h"

#include <utility>
#include <vector>

#include "platform/runtime/text_functions.h"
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
    // The items as the file holds them, before any default of an empty item.
    plant::Anlage roh;
    for (const plant::Feld& feld : plant::Felder())
        if (feld.item != 0) plant::Text_setzen(roh, feld, Item(satz, feld.item), shell::texte);
    roh.KaelteM = roh.KaelteM_Name;
    std::vector<Abgewiesen> liste;
    for (const simulation::Eingabefehler& f : simulation::Eingaben_pruefen(roh, simulation::Umfang::Projektdatei)) {
        // An empty item is the file's way of leaving a field at its default: it is taken as such.
        const plant::Feld& feld = plant::Feld_von(f.box);
        if (Item_gelesen(satz, feld.item) && !rt::Trim(f.text).empty())
            liste.push_back({feld.item, f.feld, f.text, f.grund});
    }
    return liste;
}

}  // namespace

Satz_Pruefung Satz_pruefen(const Anlagen_Daten& gelesen, const std::string& pfad) {
    Satz_Pruefung ergebnis{gelesen, ""};
    const std::vector<Abgewiesen> liste = Abweisungen(gelesen);
    if (liste.empty()) return ergebnis;
    ergebnis.meldung = Deutsch_oder_Englisch("Diese Einträge der Datei werden nicht übernommen; ihre Felder behalten "
                                             "die Vorgabe:",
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
