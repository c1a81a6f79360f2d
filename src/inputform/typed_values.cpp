// A value typed into a box counts when a command starts, as Enter would make it count: the boxes whose Enter runs a
// configuration rule are bound here, and the rule takes the text typed there, on Enter or at the next command. A
// number box is checked first: a text its range refuses is named in a message at Enter, and a text the command's
// check refuses is left to that check at a command, so that no rule puts a figure of its own in its place.
#include <algorithm>

#include "plant/field_table.h"
#include "platform/runtime/msgbox.h"
#include "platform/ui/keys.h"
#include "projektdaten.h"

namespace inputform {

namespace {

// The field of the plant a control shows.
plant::Ort Feld_der_Box(const std::string& name) {
    const std::vector<plant::Feld>& felder = plant::Felder();
    const auto it = std::find_if(felder.begin(), felder.end(),
                                 [&](const plant::Feld& f) { return f.steuerelement && name == f.steuerelement; });
    return it == felder.end() ? plant::Ort{} : it->ort;
}

}  // namespace

std::vector<simulation::Eingabefehler> Projektdaten::Box_pruefen(plant::Ort feld, bool nur_Bereich) const {
    if (std::holds_alternative<std::monostate>(feld)) return {};
    const plant::Anlage a = Anlage_lesen();
    return nur_Bereich ? simulation::Bereich_pruefen(a, feld) : simulation::Box_pruefen(a, feld);
}

template <class Box>
void Projektdaten::Enter_Regel_binden(Box& box, std::function<void(int&)> regel, bool zahl) {
    const plant::Ort feld = zahl ? Feld_der_Box(box.Name()) : plant::Ort{};
    Enter_Regel_Box& e = enter_regeln_.emplace_back(Enter_Regel_Box{
        [&box] { return box.Typed(); }, [&box] { box.TypedTaken(); }, std::move(regel), feld});
    box.KeyPress = [this, &e](int& KeyAscii) {
        const bool enter = KeyAscii == ui::vbKeyReturn;
        if (enter && Enter_ablehnen(e.feld)) return;
        e.regel(KeyAscii);
        if (enter) e.genommen();
    };
}

// A box whose own range refuses its text at Enter: the message, and the results, which belong to other inputs, go.
bool Projektdaten::Enter_ablehnen(plant::Ort feld) {
    const std::vector<simulation::Eingabefehler> fehler = Box_pruefen(feld, true);
    if (fehler.empty()) return false;
    // The plant takes the text refused, which the form shows again as it takes the results off.
    Anlage_uebernehmen();
    rt::MsgBox(simulation::Eingaben_Meldung(fehler), rt::vbOKOnly + rt::vbExclamation);
    ClearPreviousResults();
    return true;
}

void Projektdaten::Enter_Regel(ui::TextBox& box, std::function<void(int&)> regel, bool zahl) {
    Enter_Regel_binden(box, std::move(regel), zahl);
}

void Projektdaten::Enter_Regel(ui::ComboBox& box, std::function<void(int&)> regel, bool zahl) {
    Enter_Regel_binden(box, std::move(regel), zahl);
}

void Projektdaten::TakeTypedValues() {
    Anlage_uebernehmen();
    for (Enter_Regel_Box& e : enter_regeln_) {
        if (!e.getippt() || !Box_pruefen(e.feld).empty()) continue;
        int enter = ui::vbKeyReturn;
        e.regel(enter);
        e.genommen();
    }
    Anlage_zeigen();
}

}  // namespace inputform
