// A value typed into a box counts when a command starts, as Enter would make it count: the boxes whose Enter runs a
// configuration rule are bound here, and the rule takes the text typed there, on Enter or at the next command. A
// number box is checked by its row first: a text its row refuses is named in a message at Enter and left to the
// command's check at a command, so that no rule puts a figure of its own in its place; any other text its rule takes
// at a command as at Enter, so that Enter and a command give the same plant.
// A text typed into a list of entries counts as the pick of its entry, a number as the entry of that value, and is
// refused when it is none; the winter control takes any temperature typed as that temperature.
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "plant/field_table.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/str.h"
#include "platform/ui/keys.h"
#include "projektdaten.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "simulation/box_names.h"

namespace inputform {

using shell::texte;

namespace {

// The field of the plant a control shows.
const plant::Feld& Feld_der_Box(const std::string& name) {
    const std::vector<plant::Feld>& felder = plant::Felder();
    return *std::find_if(felder.begin(), felder.end(),
                         [&](const plant::Feld& f) { return f.steuerelement && name == f.steuerelement; });
}

// A number typed in the program's format picks the entry of a list of numbers that has its value ("10,0" in German is
// the entry "10", "38" the winter control's "38 °C").
bool Zahleneintrag_nehmen(ui::ComboBox& liste, const std::string& getippt) {
    const std::optional<double> wert = simulation::Winter_Temperatur(getippt);
    if (!wert) return false;
    for (int k = 0; k < liste.ListCount(); ++k)
        if (simulation::Winter_Temperatur(liste.List(k)) == wert) return liste.TakeTypedItem(k);
    return false;
}

// Why a text typed into a list of the plant `a` is refused, naming the list and the text.
std::string Kein_Eintrag(const plant::Anlage& a, const plant::Feld& feld, const std::string& getippt) {
    const std::string zitat = shell::Satzanfang(simulation::Boxname(a, feld)) + ": \"" + getippt + "\" ";
    if (feld.frei)
        return shell::Deutsch_oder_Englisch(
            zitat + "ist weder eine Temperatur noch ein Eintrag der Liste. Bitte tragen Sie eine Temperatur in °C ein "
                    "oder wählen Sie einen Eintrag aus der Liste.",
            zitat + "is neither a temperature nor an entry of the list. Please type a temperature in °C or choose an "
                    "entry from the list.");
    return shell::Deutsch_oder_Englisch(
        zitat + "ist kein Eintrag der Liste. Bitte wählen Sie einen Eintrag aus der Liste.",
        zitat + "is no entry of the list. Please choose an entry from the list.");
}

}  // namespace

std::vector<simulation::Eingabefehler> Projektdaten::Bereich_pruefen(plant::Ort feld) const {
    if (std::holds_alternative<std::monostate>(feld)) return {};
    return simulation::Bereich_pruefen(Anlage_lesen(), feld);
}

// A box whose own range refuses its text at Enter: the message, and the results, which belong to other inputs, go.
bool Projektdaten::Enter_ablehnen(plant::Ort feld) {
    const std::vector<simulation::Eingabefehler> fehler = Bereich_pruefen(feld);
    if (fehler.empty()) return false;
    // The plant takes the text refused, which the form shows again as it takes the results off.
    Anlage_uebernehmen();
    rt::MsgBox(simulation::Eingaben_Meldung(fehler), rt::vbOKOnly + rt::vbExclamation);
    ClearPreviousResults();
    return true;
}

template <class Box>
Projektdaten::Getippte_Box& Projektdaten::Getippt_binden(Box& box, const plant::Feld& feld,
                                                         std::function<bool()> nehmen,
                                                         std::function<bool()> zurueckhalten) {
    return getippte_boxen_.emplace_back(Getippte_Box{
        &feld, [&box] { return box.Typed(); }, [&box] { return box.TypedOrder(); }, [&box] { return box.Text(); },
        [&box](const std::string& text) { box.SetText(text); }, std::move(nehmen), std::move(zurueckhalten)});
}

template <class Box>
void Projektdaten::Enter_Regel_binden(Box& box, std::function<void(int&)> regel) {
    const auto r = std::make_shared<std::function<void(int&)>>(std::move(regel));
    const auto nehmen = [&box, r] {
        int enter = ui::vbKeyReturn;
        (*r)(enter);
        box.TypedTaken();
        return true;
    };
    const plant::Feld& zeile = Feld_der_Box(box.Name());
    const bool zahl = zeile.art == plant::Art::Zahl;
    const plant::Ort feld = zeile.ort;
    Getippt_binden(box, zeile, nehmen, [this, feld, zahl] { return zahl && !Bereich_pruefen(feld).empty(); });
    box.KeyPress = [&box, r](int& KeyAscii) {
        const bool enter = KeyAscii == ui::vbKeyReturn;
        (*r)(KeyAscii);
        if (enter) box.TypedTaken();
    };
}

void Projektdaten::Enter_Regel(ui::TextBox& box, std::function<void(int&)> regel) {
    Enter_Regel_binden(box, std::move(regel));
}

void Projektdaten::Enter_Regel(ui::ComboBox& box, std::function<void(int&)> regel) {
    Enter_Regel_binden(box, std::move(regel));
}

// Enter in a number box: what its row refuses is named before the box's own KeyPress (its rule) sees the key.
template <class Box>
void Projektdaten::Enter_pruefen_binden(Box& box, plant::Ort feld) {
    box.KeyPress = [this, feld, danach = std::move(box.KeyPress)](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn && Enter_ablehnen(feld)) return;
        if (danach) danach(KeyAscii);
    };
}

void Projektdaten::Zeilen_binden() {
    for (const plant::Feld& feld : plant::Felder()) {
        if (!feld.steuerelement || !feld.deutsch) continue;
        ui::Control* c = FindControl(feld.steuerelement);
        auto* liste = dynamic_cast<ui::ComboBox*>(c);
        if (feld.nur_Eintraege) {
            Eintragsliste(*liste, feld);
        } else if (feld.art == plant::Art::Zahl) {
            if (liste)
                Enter_pruefen_binden(*liste, feld.ort);
            else
                Enter_pruefen_binden(dynamic_cast<ui::TextBox&>(*c), feld.ort);
        }
    }
}

void Projektdaten::Eintragsliste(ui::ComboBox& liste, const plant::Feld& feld) {
    eintragslisten_.push_back(&feld);
    Getippt_binden(liste, feld, [this, &liste, &feld] { return Listeneintrag_nehmen(liste, feld); },
                   [] { return false; });
    liste.KeyPress = [this, &liste, &feld](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn && liste.Typed()) Listeneintrag_nehmen(liste, feld);
    };
}

// The pick's Click runs the list's rule, if it has one, on the plant; the plant then takes the entry the list shows,
// which a list without a rule leaves to it. A temperature typed into the winter control is shown as the list's
// temperatures are: the number in the program's format, a blank and "°C".
bool Projektdaten::Listeneintrag_nehmen(ui::ComboBox& liste, const plant::Feld& feld) {
    const std::string getippt = liste.Text();
    if (liste.TakeTypedItem() || Zahleneintrag_nehmen(liste, getippt)) {
        plant::Text_setzen(Anlage, feld, liste.Text(), texte);
        return true;
    }
    liste.TypedTaken();
    if (const std::optional<double> temperatur = simulation::Winter_Temperatur(getippt); temperatur && feld.frei) {
        liste.SetText(rt::CStr(*temperatur) + " °C");
        liste.TypedTaken();
        plant::Text_setzen(Anlage, feld, liste.Text(), texte);
        return true;
    }
    rt::MsgBox(Kein_Eintrag(Anlage, feld, getippt), rt::vbOKOnly + rt::vbExclamation);
    Anlage_zeigen();
    Urteil_zeigen();
    return false;
}

bool Projektdaten::Getippt_geaendert() const {
    if (!rechenstand_) return false;
    return std::any_of(getippte_boxen_.begin(), getippte_boxen_.end(), [this](const Getippte_Box& box) {
        return box.getippt() && box.text() != plant::Text(*rechenstand_, *box.feld, texte);
    });
}

bool Projektdaten::Getippte_Liste(const plant::Feld& feld) const {
    if (std::find(eintragslisten_.begin(), eintragslisten_.end(), &feld) == eintragslisten_.end()) return false;
    return dynamic_cast<const ui::ComboBox&>(*FindControl(feld.steuerelement)).Typed();
}

bool Projektdaten::TakeTypedValues() {
    std::vector<std::pair<Getippte_Box*, std::string>> offen;
    for (Getippte_Box& box : getippte_boxen_)
        if (box.getippt() && !box.zurueckhalten()) offen.emplace_back(&box, box.text());
    std::stable_sort(offen.begin(), offen.end(),
                     [](const auto& a, const auto& b) { return a.first->reihenfolge() < b.first->reihenfolge(); });
    Anlage_uebernehmen();
    bool angenommen = true;
    for (auto& [box, text] : offen) {
        if (box->text() != text) box->wieder_einsetzen(text);
        angenommen = box->nehmen() && angenommen;
    }
    Anlage_zeigen();
    return angenommen;
}

void Projektdaten::Getipptes_verwerfen() {
    for (const plant::Feld& feld : plant::Felder()) {
        if (!feld.steuerelement) continue;
        ui::Control* c = FindControl(feld.steuerelement);
        if (auto* box = dynamic_cast<ui::TextBox*>(c)) box->TypedTaken();
        if (auto* liste = dynamic_cast<ui::ComboBox*>(c)) liste->TypedTaken();
    }
}

}  // namespace inputform
