// The input form's controls bound to the fields of the plant, as the field table names them: the plant taken from
// the controls, and a plant shown in them.
#include <string>
#include <vector>

#include "climate/climate_state.h"
#include "plant/field_table.h"
#include "projektdaten.h"
#include "rules/compressor_rules.h"
#include "shell/language_texts.h"
#include "simulation/plant_record_inputs.h"

namespace plantform {

namespace {

// The names of a field's controls: one, or the options of a group in the order of the field's values.
std::vector<std::string> Namen(const char* steuerelement) {
    std::vector<std::string> namen;
    const std::string alle = steuerelement;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t ende = alle.find('|', anfang);
        namen.push_back(alle.substr(anfang, ende - anfang));
        if (ende == std::string::npos) return namen;
        anfang = ende + 1;
    }
}

template <class Steuerelement>
Steuerelement& Gebunden(const ui::Form& form, const std::string& name) {
    return dynamic_cast<Steuerelement&>(*form.FindControl(name));
}

// The text of a text box or a combo box.
std::string Text_von(const ui::Form& form, const std::string& name) {
    ui::Control* c = form.FindControl(name);
    if (const auto* box = dynamic_cast<ui::TextBox*>(c)) return box->Text();
    return dynamic_cast<ui::ComboBox&>(*c).Text();
}

void Text_zeigen(const ui::Form& form, const std::string& name, const std::string& text) {
    ui::Control* c = form.FindControl(name);
    if (auto* box = dynamic_cast<ui::TextBox*>(c))
        box->SetText(text);
    else
        dynamic_cast<ui::ComboBox&>(*c).SetText(text);
}

// The place of the option that is on in a group, 0 when none is.
int Gewaehlt(const ui::Form& form, const std::vector<std::string>& optionen) {
    for (std::size_t k = 0; k < optionen.size(); ++k)
        if (Gebunden<ui::OptionButton>(form, optionen[k]).Value()) return static_cast<int>(k);
    return 0;
}

}  // namespace

plant::Anlage Projektdaten::Anlage_lesen() const {
    plant::Anlage a = Anlage;
    simulation::Anlage_nachfuehren(a);
    a.JahresSim_OK = Rechnung.JahresSim_OK;
    a.Abtau_Art = Rechnung.Abtau_Art;
    for (const plant::Feld& feld : plant::Felder()) {
        if (!feld.steuerelement) continue;
        const std::vector<std::string> namen = Namen(feld.steuerelement);
        switch (feld.art) {
        case plant::Art::Haken:
            a.*std::get<std::int16_t plant::Anlage::*>(feld.ort) =
                static_cast<std::int16_t>(Gebunden<ui::CheckBox>(*this, namen[0]).Value());
            break;
        case plant::Art::Option:
            if (const auto schalter = std::get_if<bool plant::Anlage::*>(&feld.ort))
                a.**schalter = Gewaehlt(*this, namen) == 1;
            else
                a.*std::get<plant::Abtauung plant::Anlage::*>(feld.ort) =
                    static_cast<plant::Abtauung>(Gewaehlt(*this, namen));
            break;
        default: plant::Text_setzen(a, feld, Text_von(*this, namen[0]), shell::texte); break;
        }
    }
    return a;
}

void Projektdaten::Anlage_zeigen(const plant::Anlage& a) {
    zeigt_ = true;
    Anlage = a;
    for (const plant::Feld& feld : plant::Felder()) {
        if (!feld.steuerelement) continue;
        const std::vector<std::string> namen = Namen(feld.steuerelement);
        switch (feld.art) {
        case plant::Art::Haken:
            Gebunden<ui::CheckBox>(*this, namen[0]).SetValue(a.*std::get<std::int16_t plant::Anlage::*>(feld.ort));
            break;
        case plant::Art::Option: {
            const auto schalter = std::get_if<bool plant::Anlage::*>(&feld.ort);
            const int wert = schalter ? (a.**schalter ? 1 : 0)
                                      : static_cast<int>(a.*std::get<plant::Abtauung plant::Anlage::*>(feld.ort));
            Gebunden<ui::OptionButton>(*this, namen[wert]).SetValue(true);
            break;
        }
        default: Text_zeigen(*this, namen[0], plant::Text(a, feld, shell::texte)); break;
        }
    }
    simulation::Anlage_einsetzen(a);
    Rechnung.JahresSim_OK = a.JahresSim_OK;
    Rechnung.Abtau_Art = a.Abtau_Art;
    zeigt_ = false;
}

void Projektdaten::Gelesene_Anlage_zeigen(const plant::Anlage& a) {
    Anlage_zeigen(a);
    climate::klima.AnwendBer_Txt = AnwendBereich.Text();
    Label30.SetCaption(" " + a.City_Name + "/" + a.Country_Name + " ");
    // The compressor routines' type code follows the type read, as it follows a pick in the list; it would
    // otherwise stay the code of the plant on the form before.
    rules::Verd_Typ_Anpass(*this);
}

}  // namespace plantform
