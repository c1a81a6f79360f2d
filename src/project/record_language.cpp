#include "record_language.h"

#include <optional>
#include <string>
#include <vector>

#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/files/shipped_files.h"
#include "platform/runtime/text_functions.h"
#include "shell/fixed_texts.h"
#include "shell/language_check.h"
#include "shell/language_loaders.h"
#include "shell/settings.h"
#include "simulation/box_names.h"

namespace project {

using shell::Caption_Texte;

namespace {

// An item of the record that holds an entry of a list: a list field's, or a text field's that takes only the
// entries of its list (the fan classes). A number box offers its list's values but holds any number.
bool Liste_im_Satz(const plant::Feld& feld) {
    return feld.item != 0 && feld.liste && (feld.art == plant::Art::Liste ||
                                            (feld.art == plant::Art::Text && feld.nur_Eintraege));
}

// A language whose texts a record may be written in: one the data folder holds, or one the program ships, whatever
// state its files are in. The files of a shipped language are read even when its caption file is damaged or missing,
// so that they count as read (shell::Nicht_wie_geliefert_gelesen) and the record is refused naming them, instead of
// being read with its entries at their defaults.
bool Sprache_zum_Nachschlagen(const std::string& code) {
    return shell::Sprache_vorhanden(code) || files::Ist_Lieferdatei("Caption." + code);
}

// The texts of every other language a record may be written in, loaded when a text first needs them.
class Andere_Sprachen {
public:
    const std::vector<Caption_Texte>& Texte() {
        if (!texte_) {
            texte_.emplace();
            for (const char* code : shell::kSprachcodes)
                if (code != shell::kparam.Sprache && Sprache_zum_Nachschlagen(code))
                    texte_->push_back(shell::Texte_der_Sprache(code));
        }
        return *texte_;
    }

private:
    std::optional<std::vector<Caption_Texte>> texte_;
};

}  // namespace

Anlagen_Daten Satz_in_dieser_Sprache(const Anlagen_Daten& satz, std::vector<std::string>& ohne_Eintrag) {
    Andere_Sprachen andere;
    Anlagen_Daten ergebnis = satz;
    for (const plant::Feld& feld : plant::Felder()) {
        if (!Liste_im_Satz(feld)) continue;
        if (!Item_gelesen(satz, feld.item) || rt::Trim(Item(satz, feld.item)).empty()) continue;
        std::string& text = ergebnis[feld.item - 1];
        const plant::Liste liste = *feld.liste;
        const std::vector<std::string> eigene = plant::Listentexte(liste, shell::texte);
        if (const auto k = plant::Eintrag_des_Textes(liste, text, shell::texte)) {
            // A text field holds the entry as the list writes it; a list field knows its entry by its place.
            if (feld.art != plant::Art::Liste) text = eigene[*k];
            continue;
        }
        const auto uebersetzt = [&] {
            for (const Caption_Texte& fremd : andere.Texte())
                if (const auto k = plant::Eintrag_des_Textes(liste, text, fremd)) {
                    text = eigene[*k];
                    return true;
                }
            return false;
        };
        if (uebersetzt() || feld.frei) continue;
        ohne_Eintrag.push_back(shell::Satzanfang(simulation::Boxname(feld.ort)) + ": \"" + text + "\"");
        text.clear();
    }
    return ergebnis;
}

}  // namespace project
