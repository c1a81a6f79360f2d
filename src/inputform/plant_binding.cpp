// The input form's controls bound to the fields of the plant, as the field table names them: the plant takes what
// the controls show, and the form shows the plant: its values, the lists the rules built, the fields they show or
// hide, offer or lock, and the captions they chose.
#include <string>
#include <vector>

#include "list_entries.h"
#include "location_handover.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "projektdaten.h"
#include "shell/forms/data_picture.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "simulation/box_names.h"
#include "simulation/condenser_kind.h"

namespace inputform {

using plant::Anlage;
using shell::texte;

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

// A text box's or combo box's new text; one that shows it already keeps it, and with it what the user typed. True
// when the box shows no typed text afterwards.
bool Text_zeigen(const ui::Form& form, const std::string& name, const std::string& text) {
    ui::Control* c = form.FindControl(name);
    if (auto* box = dynamic_cast<ui::TextBox*>(c)) {
        if (box->Text() != text) box->SetText(text);
        return !box->Typed();
    }
    auto& liste = dynamic_cast<ui::ComboBox&>(*c);
    if (liste.Text() != text) liste.SetText(text);
    return !liste.Typed();
}

// The place of the option that is on in a group, 0 when none is.
int Gewaehlt(const ui::Form& form, const std::vector<std::string>& optionen) {
    for (std::size_t k = 0; k < optionen.size(); ++k)
        if (Gebunden<ui::OptionButton>(form, optionen[k]).Value()) return static_cast<int>(k);
    return 0;
}

// A list that the rules build: its entries anew when they differ from those shown.
void Liste_zeigen(ui::ComboBox& liste, const std::vector<std::string>& eintraege) {
    std::vector<std::string> gezeigt;
    for (int i = 0; i < liste.ListCount(); ++i) gezeigt.push_back(liste.List(i));
    if (gezeigt == eintraege) return;
    liste.Clear();
    Eintraege(liste, eintraege);
}

void Sichtbar(std::initializer_list<ui::Control*> steuerelemente, bool sichtbar) {
    for (ui::Control* c : steuerelemente) c->SetVisible(sichtbar);
}

}  // namespace

// A list of entries whose typed text is not taken yet keeps the plant's entry (typed_values.cpp).
plant::Anlage Projektdaten::Anlage_lesen() const {
    plant::Anlage a = Anlage;
    for (const plant::Feld& feld : plant::Felder()) {
        if (!feld.steuerelement || Getippte_Liste(feld)) continue;
        const std::vector<std::string> namen = Namen(feld.steuerelement);
        switch (feld.art) {
        case plant::Art::Haken:
            a.*std::get<std::int16_t Anlage::*>(feld.ort) =
                static_cast<std::int16_t>(Gebunden<ui::CheckBox>(*this, namen[0]).Value());
            break;
        case plant::Art::Option:
            if (const auto schalter = std::get_if<bool Anlage::*>(&feld.ort))
                a.**schalter = Gewaehlt(*this, namen) == 1;
            else
                a.*std::get<plant::Abtauung Anlage::*>(feld.ort) = static_cast<plant::Abtauung>(Gewaehlt(*this, namen));
            break;
        default: plant::Text_setzen(a, feld, Text_von(*this, namen[0]), texte); break;
        }
    }
    return a;
}

void Projektdaten::Anlage_uebernehmen() { Anlage = Anlage_lesen(); }

void Projektdaten::Regel(const std::function<void(plant::Anlage&)>& regel) {
    if (zeigt_) return;
    Anlage_uebernehmen();
    regel(Anlage);
    Anlage_zeigen();
    if (geladen_ && !Rechnung.laeuft) Urteil_zeigen();
}

void Projektdaten::Anlage_zeigen() {
    const plant::Anlage& a = Anlage;
    zeigt_ = true;
    Listen_zeigen();
    for (const plant::Feld& feld : plant::Felder()) {
        if (!feld.steuerelement) continue;
        const std::vector<std::string> namen = Namen(feld.steuerelement);
        switch (feld.art) {
        case plant::Art::Haken: {
            auto& box = Gebunden<ui::CheckBox>(*this, namen[0]);
            const std::int16_t wert = a.*std::get<std::int16_t Anlage::*>(feld.ort);
            if (box.Value() != wert) box.SetValue(wert);
            break;
        }
        case plant::Art::Option: {
            const auto schalter = std::get_if<bool Anlage::*>(&feld.ort);
            const int wert = schalter ? (a.**schalter ? 1 : 0)
                                      : static_cast<int>(a.*std::get<plant::Abtauung Anlage::*>(feld.ort));
            auto& option = Gebunden<ui::OptionButton>(*this, namen[wert]);
            if (!option.Value()) option.SetValue(true);
            break;
        }
        default: {
            // A list's typed text stays until it is taken, unless a rule changed the list's field.
            const std::string text = plant::Text(a, feld, texte);
            if ((!Getippte_Liste(feld) || text != plant::Text(gezeigt_, feld, texte)) &&
                Text_zeigen(*this, namen[0], text))
                genommen_[FindControl(namen[0])] = text;
            break;
        }
        }
    }
    gezeigt_ = a;
    Zustaende_zeigen();
    Beschriftungen_zeigen();
    Standort_einsetzen(a);
    Rechnung.JahresSim_OK = a.JahresSim_OK;
    Rechnung.Abtau_Art = a.Abtau_Art;
    zeigt_ = false;
}

// Every change of a control bound to the plant, by the user or by a rule, after its own handler.
void Projektdaten::Urteil_nachfuehren_binden() {
    const auto danach = [this](ui::Event<>& ereignis) {
        ereignis = [this, vorher = ereignis] {
            if (vorher) vorher();
            if (geladen_ && !zeigt_ && !Rechnung.laeuft) Urteil_zeigen();
        };
    };
    for (const plant::Feld& feld : plant::Felder()) {
        if (!feld.steuerelement) continue;
        for (const std::string& name : Namen(feld.steuerelement)) {
            ui::Control* c = FindControl(name);
            if (auto* box = dynamic_cast<ui::TextBox*>(c)) danach(box->Change);
            if (auto* liste = dynamic_cast<ui::ComboBox*>(c)) danach(liste->Change);
            danach(c->Click);
        }
    }
}

// The lists the rules build: the temperature ranges the application range offers, the condenser types with the
// word of the moment they were built in, the cooling-water or upper-stage temperatures.
void Projektdaten::Listen_zeigen() {
    const plant::Anlage& a = Anlage;
    std::vector<std::string> bereiche;
    const std::vector<std::string> alle = plant::Listentexte(plant::Liste::Temperaturbereich, texte);
    for (int platz : a.Tempbereich_Liste) bereiche.push_back(alle[platz]);
    Liste_zeigen(Tempbereich, bereiche);
    Liste_zeigen(Vfl_typ, plant::Angebotstexte(plant::Liste::Kondensator, texte, a.Vfl_typ_Gaskuehler));
    Liste_zeigen(t_K_wasser, plant::Angebotstexte(a.t_K_wasser_Kaskade ? plant::Liste::Vorlauf_Kaskade
                                                                       : plant::Liste::Vorlauf,
                                                  texte));
}

// What the rules show or hide, offer or lock: the transcritical fields, the cooling water, the ambient temperature
// of an indoor condenser, the defrost options the evaporator allows, and the picture of the compressor type.
void Projektdaten::Zustaende_zeigen() {
    const plant::Anlage& a = Anlage;
    Sichtbar({&P_gasK, &P_GK, &ParaL_Check, &Paral_lab, &Druck_butt}, a.CO2_Transkrit == 1);
    Sichtbar({&Label44, &Label_t[1], &t_K_wasser}, a.t_K_wasser_sichtbar);
    tambient.SetEnabled(a.tambient_frei);
    Umluft_Abt.SetEnabled(a.Umluft_Abt_frei);
    ELABTau.SetEnabled(a.ELABTau_frei);
    shell::Datenbild(Pn43, a.VerdTyp_Nr == 2 ? "verdSCh2.bmp" : a.VerdTyp_Nr == 3 ? "verdSC2.bmp" : "verdhh2.bmp");
}

// The captions that follow the plant: the condenser's or the gas cooler's, the evaporator's or the brine side's
// temperature difference, the cooling water's, the funding operating point's plant type and the reference location.
void Projektdaten::Beschriftungen_zeigen() {
    const plant::Anlage& a = Anlage;
    const shell::Caption_Texte& t = texte;
    const std::string& Trenn = shell::prog.Trenn;
    if (a.CO2_Transkrit == 1) {
        const std::string& hinweis = t.Hinweis_Cap[19];
        const auto x = hinweis.find('X');
        const std::string rest = x == std::string::npos ? hinweis : hinweis.substr(x + 1);
        Label6.SetCaption(t.Temperatur_Cap + " " + rest + " " + t.GasK_Cap + " /[" + t.Unit_C + "]" + Trenn);
        P_GK.SetCaption(t.Druck_Cap + " " + t.GasK_Cap + " /[" + t.Unit_bar + " a" + "]" + Trenn);
        Label50.SetCaption(t.TempDiff_Cap + " " + t.GasK_Cap + " /[" + t.Unit_K + "]" + Trenn);
    } else {
        Label6.SetCaption(t.Temperatur_Cap + " " + t.Verfluessigung_Cap + " /[" + t.Unit_C + "]" + Trenn);
        Label8.SetCaption(t.Flaeche_Cap + "/" + t.Leistung_Cap + " " + t.Verfluessiger_Cap + " :");
        Label50.SetCaption(t.TempDiff_Cap + " " + t.Verfluessiger_Cap + " /[" + t.Unit_K + "]" + Trenn);
    }
    const std::string& seite = a.Indir_opt ? t.Caption_13_Start : t.Verdampfer_Cap;
    Label12.SetCaption(t.TempDiff_Cap + " " + seite + " /[" + t.Unit_K + "]" + Trenn);
    // A cascade's or booster's upper stage shares the condensing temperature's words: its caption says which it is,
    // as a message names the box.
    Label44.SetCaption(simulation::Boxname(a, &plant::Anlage::t_K_wasser) + " :");
    const std::string typ =
        a.Betriebspunkte_von == plant::Wahl::kKein_Eintrag
            ? ""
            : " " + plant::Text(plant::Wahl::Eintrag(a.Betriebspunkte_von), plant::Liste::Anlagentyp, t);
    WRGEinsp[6].SetCaption("DOVO-Betriebspunkte" + typ + Trenn);
    Label30.SetCaption(" " + a.City_Name + "/" + a.Country_Name + " ");
}

}  // namespace inputform
