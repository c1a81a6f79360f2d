// A value typed into a box counts when a command starts, as Enter would make it count: the boxes whose Enter runs a
// configuration rule are bound here, and the rule takes the text typed there, on Enter or at the next command.
#include "platform/runtime/number_text.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/keys.h"
#include "projektdaten.h"

namespace inputform {

template <class Box>
void Projektdaten::Enter_Regel_binden(Box& box, std::function<void(int&)> regel, bool zahl) {
    const auto keine_zahl = [&box, zahl] {
        return zahl && !rt::Trim(box.Text()).empty() && !rt::TypedNumber(box.Text());
    };
    Enter_Regel_Box& e = enter_regeln_.emplace_back(
        Enter_Regel_Box{[&box] { return box.Typed(); }, [&box] { box.TypedTaken(); }, std::move(regel), keine_zahl});
    box.KeyPress = [&e](int& KeyAscii) {
        const bool enter = KeyAscii == ui::vbKeyReturn;
        e.regel(KeyAscii);
        if (enter) e.genommen();
    };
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
        if (!e.getippt() || e.keine_zahl()) continue;
        int enter = ui::vbKeyReturn;
        e.regel(enter);
        e.genommen();
    }
    Anlage_zeigen();
}

}  // namespace inputform
